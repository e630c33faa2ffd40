#pragma once
// A test with a temporary folder of its own to build files in.

#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary folder to build files in.
class TTemporaryFolderTest : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }
    // The file's folders too.
    void File(const QString& relative, const QByteArray& bytes = QByteArray())
    {
        WriteFileBytes(Path(relative), bytes);
    }

    QTemporaryDir FDir;
};
