// SPDX-License-Identifier: MIT
// TMediaPlayer against SDL's disk audio driver: what reaches the device is read back
// from SDL_DISKAUDIOFILE (float32 samples in the file's rate and channels), compared with
// libsndfile's own decoding of fixtures that the test writes.
#include "MediaPlayer.h"
#include "TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int kTimeoutMs = 20000;

struct Sound {
    std::vector<float> samples; // interleaved
    int channels = 0;
    int rate = 0;
    qint64 frames() const { return channels ? qint64(samples.size()) / channels : 0; }
};

// A tone per channel that starts away from zero, so the first sample of a copy is found.
Sound makeTone(int rate, int channels, qint64 frames)
{
    Sound s;
    s.channels = channels;
    s.rate = rate;
    s.samples.resize(std::size_t(frames * channels));
    for (qint64 i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double t = double(i) / rate;
            s.samples[std::size_t(i * channels + c)] =
                float(0.5 * std::sin(2 * std::numbers::pi * (440.0 + 110.0 * c) * t + 0.7 + 0.3 * c));
        }
    return s;
}

bool writeSound(const QString &path, int format, const Sound &s)
{
    SF_INFO info{};
    info.samplerate = s.rate;
    info.channels = s.channels;
    info.format = format;
    SNDFILE *f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) {
        qWarning("sf_open for writing %s: %s", qPrintable(path), sf_strerror(nullptr));
        return false;
    }
    const sf_count_t n = sf_writef_float(f, s.samples.data(), s.frames());
    sf_close(f);
    return n == s.frames();
}

// libsndfile's own reading of a file: what the player must hand to the device.
Sound readSound(const QString &path)
{
    Sound s;
    SF_INFO info{};
    SNDFILE *f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return s;
    s.channels = info.channels;
    s.rate = info.samplerate;
    std::vector<float> chunk(std::size_t(4096 * info.channels));
    sf_count_t n;
    while ((n = sf_readf_float(f, chunk.data(), 4096)) > 0)
        s.samples.insert(s.samples.end(), chunk.begin(), chunk.begin() + n * info.channels);
    sf_close(f);
    return s;
}

std::vector<float> readDeviceOutput(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    std::vector<float> out(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(out.data(), bytes.constData(), out.size() * sizeof(float));
    return out;
}

// How many whole copies of `sound` the device output holds, with only silence around and
// between them; -1 when anything else is there (a partial or restarted copy, noise).
int countCopies(const std::vector<float> &out, const std::vector<float> &sound, int channels, QString *why)
{
    std::size_t lead = 0;
    while (lead < sound.size() && sound[lead] == 0.0f)
        ++lead;
    int copies = 0;
    std::size_t i = 0;
    if (sound.empty()) {
        for (float v : out)
            if (v != 0.0f) {
                *why = QStringLiteral("sound where there is none");
                return -1;
            }
        return 0;
    }
    while (i < out.size()) {
        if (out[i] == 0.0f) {
            ++i;
            continue;
        }
        if (i < lead || (i - lead) % std::size_t(channels) != 0) {
            *why = QStringLiteral("sound at %1 not aligned to a frame").arg(i);
            return -1;
        }
        const std::size_t start = i - lead;
        if (start + sound.size() > out.size()) {
            *why = QStringLiteral("partial copy at %1 (%2 of %3 samples)")
                       .arg(start)
                       .arg(out.size() - start)
                       .arg(sound.size());
            return -1;
        }
        for (std::size_t k = 0; k < sound.size(); ++k)
            if (out[start + k] != sound[k]) {
                *why = QStringLiteral("copy at %1 differs at sample %2: %3 instead of %4")
                           .arg(start)
                           .arg(k)
                           .arg(out[start + k])
                           .arg(sound[k]);
                return -1;
            }
        ++copies;
        i = start + sound.size();
    }
    return copies;
}

// How many frames of `sound` the device output holds, played from its first frame and
// round again, its last frame followed straight by its first, with only silence before
// and after; -1 when anything else is there (a gap, a restart, a skipped frame, sound
// after the end). The sound must have no silent frame, so that a gap cannot pass as sound.
qint64 repeatedFrames(const std::vector<float> &out, const Sound &sound, QString *why)
{
    const auto ch = std::size_t(sound.channels);
    const qint64 n = sound.frames();
    const auto silent = [ch](const float *frame) {
        return std::all_of(frame, frame + ch, [](float v) { return v == 0.0f; });
    };
    for (qint64 k = 0; k < n; ++k)
        if (silent(&sound.samples[std::size_t(k) * ch])) {
            *why = QStringLiteral("the fixture has a silent frame at %1").arg(k);
            return -1;
        }
    const qint64 outFrames = qint64(out.size() / ch);
    qint64 at = 0;
    while (at < outFrames && silent(&out[std::size_t(at) * ch]))
        ++at;
    qint64 len = 0;
    while (n > 0 && at < outFrames
           && std::equal(out.begin() + std::ptrdiff_t(at * sound.channels),
                         out.begin() + std::ptrdiff_t((at + 1) * sound.channels),
                         sound.samples.begin() + std::ptrdiff_t(len % n * sound.channels))) {
        ++at;
        ++len;
    }
    if (at < outFrames && !silent(&out[std::size_t(at) * ch])) {
        *why = QStringLiteral("frame %1 of the repetition (frame %2 of the sound) differs: %3 instead of %4")
                   .arg(len)
                   .arg(len % std::max<qint64>(n, 1))
                   .arg(out[std::size_t(at) * ch])
                   .arg(n ? sound.samples[std::size_t(len % n) * ch] : 0.0f);
        return -1;
    }
    for (qint64 gap = at; at < outFrames; ++at)
        if (!silent(&out[std::size_t(at) * ch])) {
            *why = QStringLiteral("a gap of %1 frames after frame %2 of the repetition").arg(at - gap).arg(len);
            return -1;
        }
    return len;
}

QSet<int> threadIds()
{
    QSet<int> ids;
    const auto entries = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &e : entries)
        ids.insert(e.toInt());
    return ids;
}

qint64 voluntarySwitches(int tid)
{
    QFile f(QStringLiteral("/proc/self/task/%1/status").arg(tid));
    if (!f.open(QIODevice::ReadOnly))
        return 0; // the thread has ended
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &l : lines)
        if (l.startsWith("voluntary_ctxt_switches:"))
            return l.mid(int(std::strlen("voluntary_ctxt_switches:"))).trimmed().toLongLong();
    return 0;
}

// How a test asks for the sound.
enum Request { PlayOnce, PlayAndWait, Repeat };

qint64 expectedLengthMs(qint64 frames, int rate)
{
    return (frames * 1000 + rate - 1) / rate;
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT

private:
    TestEnv m_env; // first: SDL must see its variables before any player starts it
    QString m_tone; // 0.5 s, 8 kHz mono PCM 16
    Sound m_toneDecoded;

    QString fixture(const QString &name) const { return QDir(m_env.path()).filePath(name); }
    void setDiskDelay(int ms) { qputenv("SDL_DISKAUDIODELAY", QByteArray::number(ms)); }
    // Waits for the sound to end and the device to close by itself (the disk file is
    // complete then).
    static bool waitUntilQuiet(TMediaPlayer &p)
    {
        QElapsedTimer t;
        t.start();
        while (p.IsPlaying() || p.IsDeviceOpen()) {
            if (t.elapsed() > kTimeoutMs) {
                qWarning("the sound did not end or the device did not close");
                return false;
            }
            QTest::qWait(5);
        }
        return true;
    }
    // How many copies of `sound` reached the device, -1 for anything else.
    int copiesHeard(TMediaPlayer &p, const std::vector<float> &sound, int channels)
    {
        if (!waitUntilQuiet(p))
            return -2;
        QString why;
        const int n = countCopies(readDeviceOutput(m_env.audioFile()), sound, channels, &why);
        if (n < 0)
            qWarning("%s", qPrintable(why));
        return n;
    }
    // How many frames of `sound`, repeated without a gap, reached the device (see
    // repeatedFrames), -1 for anything else.
    qint64 repeatedHeard(TMediaPlayer &p, const Sound &sound)
    {
        if (!waitUntilQuiet(p))
            return -2;
        QString why;
        const qint64 n = repeatedFrames(readDeviceOutput(m_env.audioFile()), sound, &why);
        if (n < 0)
            qWarning("%s", qPrintable(why));
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_env.path()));
        m_tone = fixture(QStringLiteral("tone.wav"));
        QVERIFY(writeSound(m_tone, SF_FORMAT_WAV | SF_FORMAT_PCM_16, makeTone(8000, 1, 4000)));
        m_toneDecoded = readSound(m_tone);
        QCOMPARE(m_toneDecoded.frames(), qint64(4000));
    }

    void cleanup()
    {
        setDiskDelay(0);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", m_env.audioFile().toLocal8Bit());
    }

    void noFileOpen()
    {
        TMediaPlayer p;
        QCOMPARE(p.Error, 0);
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Length());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Play());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.PlayRepeated(10min));
        p.Stop(); // nothing to stop: no exception
        try {
            (void)p.Length();
        } catch (const EMCIDeviceError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("No MCI device open"));
        }
        try {
            p.Play();
        } catch (const EMCIDeviceError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("No MCI device open"));
        }
        QCOMPARE(p.Error, 0);
        QVERIFY(!p.IsPlaying());
    }

    void samplesReachDevice_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("tolerance"); // to the written tone; < 0 for a lossy codec

        const int wav = SF_FORMAT_WAV;
        QTest::newRow("wav pcm16 mono 8k") << (wav | SF_FORMAT_PCM_16) << 8000 << 1 << 1.0 / 32768;
        QTest::newRow("wav pcm16 stereo 44.1k") << (wav | SF_FORMAT_PCM_16) << 44100 << 2 << 1.0 / 32768;
        QTest::newRow("wav pcm24 stereo 48k") << (wav | SF_FORMAT_PCM_24) << 48000 << 2 << 1.0 / 8388608;
        QTest::newRow("wav pcm32 mono 22.05k") << (wav | SF_FORMAT_PCM_32) << 22050 << 1 << 1e-6;
        QTest::newRow("wav u8 mono 11.025k") << (wav | SF_FORMAT_PCM_U8) << 11025 << 1 << 1.0 / 128;
        QTest::newRow("wav float stereo 48k") << (wav | SF_FORMAT_FLOAT) << 48000 << 2 << 0.0;
        QTest::newRow("wav 5.1 pcm16 48k") << (wav | SF_FORMAT_PCM_16) << 48000 << 6 << 1.0 / 32768;
        QTest::newRow("wav ima adpcm mono 22.05k") << (wav | SF_FORMAT_IMA_ADPCM) << 22050 << 1 << -1.0;
        QTest::newRow("wav mu-law mono 8k") << (wav | SF_FORMAT_ULAW) << 8000 << 1 << -1.0;
        QTest::newRow("aiff pcm16 stereo 44.1k") << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << 44100 << 2 << 1.0 / 32768;
        QTest::newRow("flac 16 stereo 44.1k") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 44100 << 2 << 1.0 / 32768;
        QTest::newRow("flac 24 mono 96k") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_24) << 96000 << 1 << 1.0 / 8388608;
        QTest::newRow("ogg vorbis stereo 44.1k") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 44100 << 2 << -1.0;
        QTest::newRow("ogg opus mono 48k") << (SF_FORMAT_OGG | SF_FORMAT_OPUS) << 48000 << 1 << -1.0;
        QTest::newRow("mp3 stereo 44.1k") << (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) << 44100 << 2 << -1.0;
    }

    // Open decodes the file, Length gives its length, Play hands exactly libsndfile's
    // samples (one copy, surrounded by silence) to the device.
    void samplesReachDevice()
    {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(double, tolerance);

        const Sound tone = makeTone(rate, channels, rate * 3 / 10); // 0.3 s
        const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString path = fixture(QStringLiteral("fixture-%1.snd").arg(tag));
        QVERIFY(writeSound(path, format, tone));
        const Sound expected = readSound(path);
        QCOMPARE(expected.channels, channels);
        QCOMPARE(expected.rate, rate);
        QVERIFY(expected.frames() > 0);
        if (tolerance >= 0) {
            QCOMPARE(expected.frames(), tone.frames());
            for (std::size_t i = 0; i < tone.samples.size(); ++i)
                QVERIFY2(std::abs(expected.samples[i] - tone.samples[i]) <= tolerance,
                         qPrintable(QStringLiteral("sample %1").arg(i)));
        } else {
            // A lossy codec: about as long and as loud as the tone.
            QVERIFY(std::abs(expected.frames() - tone.frames()) < rate / 10);
            double e = 0, t = 0;
            for (float v : expected.samples)
                e += double(v) * v;
            for (float v : tone.samples)
                t += double(v) * v;
            QVERIFY2(e > 0.5 * t && e < 2 * t, qPrintable(QStringLiteral("energy %1 vs %2").arg(e).arg(t)));
        }

        TMediaPlayer p;
        p.FileName = path.toStdString();
        p.Open();
        QCOMPARE(p.Error, 0);
        QCOMPARE(qint64(p.Length()), expectedLengthMs(expected.frames(), rate));
        p.Wait = false;
        p.Play();
        QCOMPARE(p.Error, 0);
        QVERIFY(p.Wait); // back to its default
        QCOMPARE(copiesHeard(p, expected.samples, channels), 1);
        QVERIFY(p.FirstSampleNs() >= p.PlayStartedNs());
    }

    void twoPlaysInQuickSuccession_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("play, then play") << int(PlayOnce) << int(PlayOnce);
        QTest::newRow("repeat, then play") << int(Repeat) << int(PlayOnce);
        QTest::newRow("repeat, then play with Wait: no wait") << int(Repeat) << int(PlayAndWait);
        QTest::newRow("repeat, then repeat with another limit: kept") << int(Repeat) << int(Repeat);
        QTest::newRow("play, then repeat: repeats from where it is") << int(PlayOnce) << int(Repeat);
    }

    // The second of two quick requests finds the sound playing: it continues, not
    // restarted. A repetition keeps its limit; a single playback turns into one.
    void twoPlaysInQuickSuccession()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        constexpr auto kFirstLimit = 1000ms, kSecondLimit = 600ms; // 8000 and 4800 frames at 8 kHz
        setDiskDelay(10); // 128-frame buffers at 8 kHz: 0.5 s of sound takes ~0.3 s
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        const auto request = [&p](int kind, std::chrono::milliseconds limit) {
            if (kind == Repeat) {
                p.PlayRepeated(limit);
            } else {
                p.Wait = kind == PlayAndWait;
                p.Play();
            }
        };
        request(first, kFirstLimit);
        QVERIFY(p.IsPlaying());
        std::this_thread::sleep_for(60ms);
        QVERIFY(p.IsPlaying());
        const qint64 started = p.PlayStartedNs();
        const qint64 before = p.FramesPlayed();
        request(second, kSecondLimit);
        const qint64 after = p.FramesPlayed();
        QCOMPARE(p.Error, 0);
        QVERIFY(p.IsPlaying());
        QCOMPARE(p.PlayStartedNs(), started); // not restarted
        const qint64 heard = repeatedHeard(p, m_toneDecoded);
        QCOMPARE(p.FramesPlayed(), heard);
        if (first == Repeat) {
            QCOMPARE(heard, qint64(8000));
        } else if (second == Repeat) {
            // The limit counts from the request, somewhere between the two readings.
            QVERIFY2(
                heard - 4800 >= before && heard - 4800 <= after,
                qPrintable(
                    QStringLiteral("%1 frames, the request came after %2 to %3").arg(heard).arg(before).arg(after)));
            QVERIFY(heard > m_toneDecoded.frames()); // went round
        } else {
            QCOMPARE(heard, m_toneDecoded.frames());
        }
    }

    void repeatsWithoutGapUntilLimit_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("soundFrames");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<qint64>("heardFrames");

        // Buffers of 128 frames at 8 kHz, 512 at 44.1 kHz: the ends fall inside them.
        QTest::newRow("sound ends inside a buffer") << 8000 << 1 << qint64(1000) << 300 << qint64(2400);
        QTest::newRow("sound shorter than a buffer") << 8000 << 1 << qint64(50) << 300 << qint64(2400);
        QTest::newRow("one frame") << 8000 << 1 << qint64(1) << 300 << qint64(2400);
        QTest::newRow("stereo 44.1k") << 44100 << 2 << qint64(10000) << 300 << qint64(13230);
        QTest::newRow("limit inside the first play") << 8000 << 1 << qint64(4000) << 300 << qint64(2400);
        QTest::newRow("limit rounded to the nearest frame") << 22050 << 1 << qint64(1000) << 301 << qint64(6637);
        QTest::newRow("limit of 0 plays nothing") << 8000 << 1 << qint64(1000) << 0 << qint64(0);
    }

    // PlayRepeated hands the device the sound again and again, sample for sample, the
    // last frame followed straight by the first, until exactly the limit's worth of
    // frames has been played; then silence, and the device closes by itself.
    void repeatsWithoutGapUntilLimit()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(qint64, soundFrames);
        QFETCH(int, limitMs);
        QFETCH(qint64, heardFrames);

        const QString path = fixture(QStringLiteral("repeat.wav"));
        QVERIFY(writeSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, makeTone(rate, channels, soundFrames)));
        const Sound expected = readSound(path);
        QCOMPARE(expected.frames(), soundFrames);
        // Sound at both ends, so that a gap at the wrap would show.
        QVERIFY(expected.samples.front() != 0.0f);
        QVERIFY(expected.samples.back() != 0.0f);

        TMediaPlayer p;
        p.FileName = path.toStdString();
        p.Open();
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        p.PlayRepeated(std::chrono::milliseconds(limitMs));
        QCOMPARE(p.Error, 0);
        QCOMPARE(repeatedHeard(p, expected), heardFrames);
        QCOMPARE(p.FramesPlayed(), heardFrames);
        QVERIFY(!p.IsPlaying());
    }

    void stopSilencesAtOnce_data()
    {
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<qint64>("stopAfter"); // frames played, at least
        QTest::newRow("repeating, past a wrap") << true << qint64(6000);
        QTest::newRow("playing once") << false << qint64(1000);
    }

    // Stop silences the sound from the next buffer on: the device gets at most the
    // buffer being filled and the one after (2 x 128 frames at 8 kHz) beyond what had
    // been played when Stop was called, then silence, and closes by itself. The next
    // Play starts from the first frame.
    void stopSilencesAtOnce()
    {
        QFETCH(bool, repeated);
        QFETCH(qint64, stopAfter);
        constexpr qint64 kTwoBuffers = 2 * 128;
        setDiskDelay(10);
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        if (repeated) {
            p.PlayRepeated(10min);
        } else {
            p.Wait = false;
            p.Play();
        }
        QTRY_VERIFY_WITH_TIMEOUT(p.FramesPlayed() >= stopAfter, kTimeoutMs);
        const qint64 played = p.FramesPlayed();
        p.Stop();
        QVERIFY(!p.IsPlaying());
        const qint64 heard = repeatedHeard(p, m_toneDecoded);
        QVERIFY2(heard >= played && heard <= played + kTwoBuffers,
                 qPrintable(QStringLiteral("%1 frames heard, %2 played at the stop").arg(heard).arg(played)));
        QCOMPARE(p.FramesPlayed(), heard);

        setDiskDelay(0);
        p.Wait = false;
        p.Play();
        QCOMPARE(copiesHeard(p, m_toneDecoded.samples, 1), 1);
    }

    void playAfterEnd_data()
    {
        QTest::addColumn<bool>("deviceClosedBetween");
        QTest::addColumn<int>("copiesInOutput"); // the disk file starts anew at each device open
        QTest::newRow("device closed in between") << true << 1;
        QTest::newRow("device still open") << false << 2;
    }

    // A request after the sound has ended plays it again from the beginning.
    void playAfterEnd()
    {
        QFETCH(bool, deviceClosedBetween);
        QFETCH(int, copiesInOutput);
        setDiskDelay(deviceClosedBetween ? 0 : 20); // 20 ms a buffer: the device stays open ~0.25 s
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        p.Wait = false;
        p.Play();
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsPlaying(), kTimeoutMs);
        if (deviceClosedBetween) {
            QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        } else if (!p.IsDeviceOpen()) {
            QSKIP("the machine was too slow to catch the device still open");
        }
        p.Wait = false;
        p.Play();
        QCOMPARE(p.Error, 0);
        QCOMPARE(copiesHeard(p, m_toneDecoded.samples, 1), copiesInOutput);
    }

    // With Wait (the default) Play returns when the sound has ended.
    void waitPlaysToTheEnd()
    {
        setDiskDelay(10);
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        QVERIFY(p.Wait);
        QElapsedTimer t;
        t.start();
        p.Play();
        QVERIFY(!p.IsPlaying());
        QVERIFY(t.elapsed() >= 200); // 32 buffers of 10 ms
    }

    void reopenSameFileRestarts_data()
    {
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("playing once") << false << false;
        QTest::newRow("repeating") << true << false;
        QTest::newRow("repeating, closed first") << true << true;
    }

    // Opening the file again (or closing it) stops the sound, a repetition too; the next
    // Play starts from the beginning and plays once.
    void reopenSameFileRestarts()
    {
        QFETCH(bool, repeated);
        QFETCH(bool, closeFirst);
        setDiskDelay(10);
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        if (repeated) {
            p.PlayRepeated(10min);
        } else {
            p.Wait = false;
            p.Play();
        }
        std::this_thread::sleep_for(80ms);
        QVERIFY(p.IsPlaying());
        if (closeFirst) {
            p.Close();
            QVERIFY(!p.IsPlaying());
            QVERIFY(!p.IsDeviceOpen());
        }
        p.Open();
        QCOMPARE(p.Error, 0);
        QVERIFY(!p.IsPlaying());
        QCOMPARE(p.Length(), std::int32_t(500));
        setDiskDelay(0);
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        p.Wait = false;
        p.Play();
        QCOMPARE(copiesHeard(p, m_toneDecoded.samples, 1), 1);
    }

    void badFileAfterGoodOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: no such file
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("textStart");

        QTest::newRow("missing") << QStringLiteral("missing.wav") << QByteArray() << int(SF_ERR_SYSTEM)
                                 << QStringLiteral("System error");
        QTest::newRow("empty") << QStringLiteral("empty.wav") << QByteArray("") << int(SF_ERR_UNRECOGNISED_FORMAT)
                               << QStringLiteral("Format not recognised.");
        QTest::newRow("not audio") << QStringLiteral("notes.wav") << QByteArray("hello, this is text\n").repeated(20)
                                   << int(SF_ERR_UNRECOGNISED_FORMAT) << QStringLiteral("Format not recognised.");
        QByteArray damaged("RIFF\xff\xff\xff\xffWAVEfmt \x10\x00\x00\x00", 20);
        damaged += QByteArray("\x07\x00", 2).repeated(8) + QByteArray("junk").repeated(30);
        QTest::newRow("damaged wav") << QStringLiteral("damaged.wav") << damaged << -1
                                     << QStringLiteral("Error in WAV file.");
        QByteArray flac("fLaC");
        for (int i = 0; i < 1024; ++i)
            flac += char(i);
        QTest::newRow("damaged flac") << QStringLiteral("damaged.flac") << flac << -1 << QString();
    }

    // A header claiming 1 Hz reads fine, but a device run that slowly would take minutes
    // per buffer and hang every later close: refused with the player's own number.
    void unplayableSampleRate()
    {
        QByteArray slow = QByteArray::fromHex("524946465000000057415645666d74201000000001000100010000000200000002001000"
                                              "6461746110000000");
        slow += QByteArray(16, '\x20');
        const QString path = fixture(QStringLiteral("slow.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(slow);
        f.close();
        TMediaPlayer p;
        p.FileName = path.toStdString();
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Open());
        QCOMPARE(p.Error, TMediaPlayer::ErrSampleRate);
        QVERIFY(QString::fromStdString(p.ErrorMessage).startsWith(u"The sound's sample rate of 1 Hz"));
        QVERIFY(!p.IsDeviceOpen());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Length());
    }

    // A file that cannot be opened after a good one: libsndfile's number and text, nothing
    // left open.
    void badFileAfterGoodOne()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QFETCH(QString, textStart);

        const QString path = fixture(name);
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        // What libsndfile itself says of the file.
        SF_INFO info{};
        QVERIFY(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info) == nullptr);
        const int sfError = sf_error(nullptr);
        const QString sfText = QString::fromUtf8(sf_strerror(nullptr));
        if (error >= 0)
            QCOMPARE(sfError, error);

        setDiskDelay(10);
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        p.Wait = false;
        p.Play();
        QVERIFY(p.IsPlaying());

        p.FileName = path.toStdString();
        QString thrown;
        try {
            p.Open();
        } catch (const EMCIDeviceError &e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(p.Error, sfError);
        QVERIFY(p.Error > 0);
        QCOMPARE(QString::fromStdString(p.ErrorMessage), sfText);
        QVERIFY(QString::fromStdString(p.ErrorMessage).startsWith(textStart));
        QCOMPARE(thrown, sfText);
        QVERIFY(!p.IsPlaying());
        QVERIFY(!p.IsDeviceOpen());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Length());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Play());
        QCOMPARE(p.Error, sfError); // "No MCI device open" is not a command's result

        // Also a directory.
        p.FileName = m_env.path().toStdString();
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Open());
        QCOMPARE(p.Error, int(SF_ERR_UNRECOGNISED_FORMAT));
    }

    void shortWav_data()
    {
        QTest::addColumn<int>("bytes"); // kept of the 44-byte header and 1000 frames of PCM 16
        QTest::addColumn<int>("frames"); // that libsndfile then reads
        QTest::addColumn<bool>("repeated");
        QTest::newRow("header only") << 44 << 0 << false;
        QTest::newRow("header only, repeated") << 44 << 0 << true;
        QTest::newRow("cut in the data") << 44 + 500 << 250 << false;
        QTest::newRow("cut mid-frame") << 44 + 501 << 250 << false;
        QTest::newRow("whole") << 44 + 2000 << 1000 << false;
    }

    // A WAV cut off after its header opens with length 0 and plays nothing, repeated
    // too (nothing goes round an empty sound); one cut in its data plays what is there.
    void shortWav()
    {
        QFETCH(int, bytes);
        QFETCH(int, frames);
        QFETCH(bool, repeated);
        const QString whole = fixture(QStringLiteral("whole.wav"));
        QVERIFY(writeSound(whole, SF_FORMAT_WAV | SF_FORMAT_PCM_16, makeTone(8000, 1, 1000)));
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray all = in.readAll();
        QCOMPARE(all.size(), 44 + 2000);
        const QString path = fixture(QStringLiteral("short.wav"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(all.left(bytes));
        out.close();
        const Sound expected = readSound(path);
        QCOMPARE(expected.frames(), qint64(frames));

        TMediaPlayer p;
        p.FileName = path.toStdString();
        p.Open();
        QCOMPARE(p.Error, 0);
        QCOMPARE(qint64(p.Length()), expectedLengthMs(frames, 8000));
        if (repeated) {
            p.PlayRepeated(10min);
            QVERIFY(!p.IsPlaying());
        } else {
            p.Wait = false;
            p.Play();
        }
        QCOMPARE(p.Error, 0);
        QCOMPARE(copiesHeard(p, expected.samples, 1), frames ? 1 : 0);
    }

    // A device that cannot be opened: SDL's text with number 1002, at Open (thrown) and at
    // Play (only Error set); a later Play in a sound environment works.
    void deviceCannotOpen()
    {
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        qputenv("SDL_DISKAUDIOFILE", QDir(m_env.path()).filePath(QStringLiteral("no/such/dir/out.raw")).toLocal8Bit());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Open());
        QCOMPARE(p.Error, TMediaPlayer::ErrDeviceOpen);
        QVERIFY(!p.ErrorMessage.empty());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Length());

        qputenv("SDL_DISKAUDIOFILE", m_env.audioFile().toLocal8Bit());
        p.Open();
        QCOMPARE(p.Error, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsDeviceOpen(), kTimeoutMs);
        qputenv("SDL_DISKAUDIOFILE", QDir(m_env.path()).filePath(QStringLiteral("no/such/dir/out.raw")).toLocal8Bit());
        p.Wait = false;
        p.Play(); // no exception
        QCOMPARE(p.Error, TMediaPlayer::ErrDeviceOpen);
        QVERIFY(!p.ErrorMessage.empty());
        QVERIFY(!p.IsPlaying());
        p.Error = 0;
        p.PlayRepeated(10min);
        QCOMPARE(p.Error, TMediaPlayer::ErrDeviceOpen);
        QVERIFY(!p.ErrorMessage.empty());
        QVERIFY(!p.IsPlaying());

        qputenv("SDL_DISKAUDIOFILE", m_env.audioFile().toLocal8Bit());
        p.Wait = false;
        p.Play();
        QCOMPARE(p.Error, 0);
        QCOMPARE(copiesHeard(p, m_toneDecoded.samples, 1), 1);
    }

    // No usable audio driver: SDL's audio subsystem does not start, Open reports it
    // (1001) and leaves nothing open; in a sound environment a later Open works.
    void unavailableDriver()
    {
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        qputenv("SDL_AUDIODRIVER", "tickaro-no-such-driver");
        QString thrown;
        try {
            p.Open();
        } catch (const EMCIDeviceError &e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(p.Error, TMediaPlayer::ErrAudioInit);
        QVERIFY2(QString::fromStdString(p.ErrorMessage).contains(QStringLiteral("tickaro-no-such-driver")),
                 p.ErrorMessage.c_str());
        QCOMPARE(thrown, QString::fromStdString(p.ErrorMessage));
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, p.Play());

        qputenv("SDL_AUDIODRIVER", "disk");
        p.Open();
        QCOMPARE(p.Error, 0);
        p.Wait = false;
        p.Play();
        QCOMPARE(copiesHeard(p, m_toneDecoded.samples, 1), 1);
    }

    // SDL must not take over SIGINT/SIGTERM (it would when their handlers are the
    // default ones; QTest has its own, so they are set back to the default here).
    void signalHandlersLeftAlone()
    {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        struct sigaction saved[2]{};
        const int sigs[2] = {SIGINT, SIGTERM};
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sigaction(sigs[i], &dfl, &saved[i]), 0);
        bool left[2] = {false, false};
        {
            TMediaPlayer p;
            p.FileName = m_tone.toStdString();
            p.Open();
            for (int i = 0; i < 2; ++i) {
                struct sigaction now {};
                sigaction(sigs[i], nullptr, &now);
                left[i] = now.sa_handler == SIG_DFL;
            }
        }
        for (int i = 0; i < 2; ++i)
            sigaction(sigs[i], &saved[i], nullptr);
        QVERIFY2(left[0], "SIGINT taken over");
        QVERIFY2(left[1], "SIGTERM taken over");
    }

    // Idle, the audio path has no thread that wakes: SDL's audio thread is gone once the
    // sound has ended and the player's closer thread sleeps.
    void idleCostsNoWakeups()
    {
        const QSet<int> before = threadIds();
        TMediaPlayer p;
        p.FileName = m_tone.toStdString();
        p.Open();
        p.Wait = false;
        p.Play();
        QTRY_VERIFY_WITH_TIMEOUT(!p.IsPlaying() && !p.IsDeviceOpen(), kTimeoutMs);
        // The threads this play started, not the count of all: a thread of an earlier test
        // may end meanwhile. SDL's audio thread goes; the closer stays.
        QSet<int> ours;
        QTRY_VERIFY_WITH_TIMEOUT((ours = threadIds() - before).size() == 1, kTimeoutMs);
        const int closer = *ours.begin();
        // The closer reports the device closed just before it goes back to sleep.
        std::this_thread::sleep_for(200ms);
        const qint64 s0 = voluntarySwitches(closer);
        std::this_thread::sleep_for(500ms);
        QCOMPARE(voluntarySwitches(closer) - s0, qint64(0));
    }

    void destroyWhilePlaying_data()
    {
        QTest::addColumn<bool>("repeated");
        QTest::newRow("playing once") << false;
        QTest::newRow("repeating") << true;
    }

    // Destroying the player while it plays stops the sound and returns.
    void destroyWhilePlaying()
    {
        QFETCH(bool, repeated);
        setDiskDelay(10);
        auto p = std::make_unique<TMediaPlayer>();
        p->FileName = m_tone.toStdString();
        p->Open();
        if (repeated) {
            p->PlayRepeated(10min);
        } else {
            p->Wait = false;
            p->Play();
        }
        std::this_thread::sleep_for(30ms);
        QVERIFY(p->IsPlaying());
        // Returns: a repetition left running would hold it for ten minutes, past the test's
        // own time limit. No bound in wall-clock time, which a busy machine stretches.
        p.reset();
    }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
