// Reads a HERO3-family reply (the body as lowercase hexadecimal text, two
// digits per byte, as the HERO3 link hands it on) into the values the status
// table takes, without touching the table: the engine applies them
// (camera::setCamstatus) and the fuzz target and benchmark drive the decoder
// alone.
//
// Bit fields are stored as the value of their bits, shifted down: a one-bit
// flag is 0 or 1, the ISO limit (bits 0-1) and sharpness (bits 2-3) of byte
// 52 are 0 to 3.  The Protune entry holds its whole status byte.
#pragma once

#include "camera.h"

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

struct Hero3Update {
    enum Kind {
        None,          // a reply that carries nothing for the table
        BacpacStatus,  // bacpac/se: the camera's power
        FullStatus,    // camera/sx: every field
        SettingReply,  // a setting request's reply: one entry
    };
    struct Entry {
        int index;  // camera::CameraInfoIndex
        quint16 value;
    };
    Kind kind = None;
    QVarLengthArray<Entry, 48> entries;
};

// Picks by the request URL what the reply carries and reads it.  Never
// fails: a field beyond the end of the reply, or whose digits are no
// hexadecimal, reads 0.
Hero3Update decodeHero3Reply(const QString& url, const QByteArray& hex);

// Byte n of a hexadecimal reply (0 to 255); 0 beyond its end or when the
// two digits are no hexadecimal.
quint16 hero3ReplyByte(const QByteArray& hex, int byte);
// Bytes n and n+1 as one 16-bit value, first byte high.
quint16 hero3ReplyWord(const QByteArray& hex, int byte);
// The whole text as one unsigned hexadecimal number; 0 when it is empty,
// holds anything but hexadecimal digits or exceeds 0xFFFF.
quint16 hexToUshort(const QByteArray& hex);
