#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the sound seeds of fuzz_mediaplayer: tiny WAV files in the variants the decoder
# meets (8/16/24-bit PCM, float, extensible, cut short). Run once; the files are committed.
import math
import struct
import sys
from pathlib import Path

out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "corpus" / "mediaplayer")
out.mkdir(parents=True, exist_ok=True)


def chunk(tag, body):
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad


def wav(fmt_body, data, extra=b"", data_size=None):
    data_chunk = b"data" + struct.pack("<I", len(data) if data_size is None else data_size) + data
    body = b"WAVE" + chunk(b"fmt ", fmt_body) + extra + data_chunk
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt(tag, channels, rate, bits):
    block = channels * bits // 8
    return struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)


def tone(frames, channels, scale, pack):
    samples = []
    for i in range(frames):
        v = math.sin(2 * math.pi * i / 8)
        samples.extend([pack(v * scale)] * channels)
    return b"".join(samples)


PCM, FLOAT, EXTENSIBLE = 1, 3, 0xFFFE
pcm16 = tone(32, 1, 32767, lambda v: struct.pack("<h", int(v)))
files = {
    "pcm16-mono-8k.wav": wav(fmt(PCM, 1, 8000, 16), pcm16),
    "pcm8-stereo-11k.wav": wav(fmt(PCM, 2, 11025, 8), tone(16, 2, 127, lambda v: struct.pack("<B", int(v) + 128))),
    "pcm24-mono-48k.wav": wav(fmt(PCM, 1, 48000, 24), tone(16, 1, 8388607, lambda v: struct.pack("<i", int(v))[:3])),
    "float32-stereo-44k.wav": wav(fmt(FLOAT, 2, 44100, 32), tone(16, 2, 1.0, lambda v: struct.pack("<f", v))),
    # WAVE_FORMAT_EXTENSIBLE: valid bits, channel mask, and the PCM sub-format GUID.
    "extensible-pcm16-quad.wav": wav(
        fmt(EXTENSIBLE, 4, 16000, 16)
        + struct.pack("<HHI", 22, 16, 0x33)
        + bytes.fromhex("0100000000001000800000aa00389b71"),
        tone(8, 4, 32767, lambda v: struct.pack("<h", int(v))),
    ),
    # A list chunk before the data, and a data chunk that claims more than the file holds.
    "list-chunk-cut-short.wav": wav(fmt(PCM, 1, 22050, 16), pcm16[:20], extra=chunk(b"LIST", b"INFOINAM\x04\0\0\0bell"),
                                    data_size=4096),
    "header-only.wav": wav(fmt(PCM, 1, 8000, 16), b""),
}
for name, content in files.items():
    assert len(content) < 1024, name
    (out / name).write_bytes(content)
    print(f"{name}: {len(content)} bytes")
