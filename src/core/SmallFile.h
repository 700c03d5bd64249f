// SPDX-License-Identifier: MIT
// The one way settings and state files are read, replaced and cleaned up after: never
// blocking, never through a link, bounded in size, private whatever the umask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SmallFileRead {
    enum class Status : std::uint8_t { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string data;
    // Why a refused file was not read, a sentence without its full stop: "It is a symbolic
    // link", "It is a FIFO", "It is larger than 262144 bytes", "It cannot be read
    // (Permission denied)".
    std::string problem;
};

// What stands at path when it is something else than a regular file, said as ReadSmallFile
// says it ("It is a symbolic link", "It is a FIFO"); nothing when the path is missing or a
// regular file. The link itself is looked at, never what it points to.
std::optional<std::string> NotARegularFile(const std::string &path);

// Reads a regular file of at most maxBytes. A FIFO, a device, a directory or a symbolic
// link in its place is refused without being read through or waited on; so is a longer
// file. A missing file, or a path through something that is no directory, is Missing.
SmallFileRead ReadSmallFile(const std::string &path, std::size_t maxBytes);

// Replaces the file with data: a temporary file beside it (".NAME.XXXXXX", locked while it
// is written), synced, renamed over the name. Whatever stands at the name (a link planted
// there included) is replaced, never written through. A new file is 0600 whatever the
// umask; an existing one keeps its mode, less write permission for group and others. A
// file without any write permission is the user's "do not write" and is kept. Missing
// directories are made 0700. Returns why it failed, a sentence without its full stop
// (the system's text, "No space left on device", or "The file is write-protected"); the
// old file is then as it was and no temporary file is left.
// With appendFd, the new file stays open on *appendFd for appending (O_APPEND), so later
// lines go into the file that was written, whatever is put at its name meanwhile.
std::optional<std::string> ReplaceSmallFile(const std::string &path, std::string_view data, int *appendFd = nullptr);

// Opens a regular file to append to, without following a link or waiting on a FIFO; with
// create, made 0600 when missing (and emptied when there). -1 when it cannot (errno says
// why; EINVAL: something else than a regular file stands there). Missing directories are
// made 0700.
int OpenSmallFileForAppend(const std::string &path, bool create);

// Makes the directory and its missing parents, each new one 0700 whatever the umask.
// false when it cannot (errno says why).
bool MakePrivateDirectories(const std::string &dir);

// How old a temporary file must be before it counts as left by a save that was killed;
// a running save holds it for milliseconds, a stalled disk for seconds.
inline constexpr std::int64_t kStaleTemporarySeconds = 10;

// Removes in dir the temporary files ReplaceSmallFile makes for these names
// (".NAME.XXXXXX") that a killed save left behind: regular files older than
// kStaleTemporarySeconds that no save holds locked. Nothing else is touched. Returns how
// many were removed.
int RemoveStaleTemporaries(const std::string &dir, const std::vector<std::string> &names);
