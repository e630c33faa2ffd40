#pragma once
// The characters of a settings file. Qt for Windows knows few encodings by name, and a file saved by hand as "ANSI"
// often declares UTF-8 or nothing: the file's encoding is decided here, and the XML reader is given text.

#include <QByteArray>
#include <QString>

struct TXmlFileText {
    QString Text;
    // Decoded in the system's code page: the file declares an encoding other than UTF-8, or its bytes are no UTF-8.
    bool InCodePage;
};

// UTF-16 or UTF-32 when a byte-order mark or the first "<" shows it, whatever the declaration names; UTF-8 when the
// bytes are valid UTF-8 and the XML declaration names UTF-8 or no encoding; else the code page (CodePageText), a
// UTF-8 byte-order mark left out.
TXmlFileText DecodeXmlFile(const QByteArray& bytes);
