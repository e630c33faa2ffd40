#pragma once
// Files and folders for the tests of the file services.

#include "filesystem/FileSystem.h"
#include "tests/QStringPrinter.h"
#include "tests/support/TemporaryFolderTest.h"

#include <initializer_list>

class FileServices : public TTemporaryFolderTest {
protected:
    struct TExistence {
        QString Path;
        bool Folder;
        bool File;
        bool Entry;   // anything there, a link itself whatever it leads to
    };

    // What FolderExists, FileExists and EntryExists say of each path.
    static void ExpectExistence(std::initializer_list<TExistence> cases)
    {
        for (const TExistence& c : cases) {
            SCOPED_TRACE(c.Path.toStdString());
            EXPECT_EQ(FolderExists(c.Path), c.Folder);
            EXPECT_EQ(FileExists(c.Path), c.File);
            EXPECT_EQ(EntryExists(c.Path), c.Entry);
        }
    }
};
