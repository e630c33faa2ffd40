// Started by the single-instance tests as a launcher of its own on the settings file its first argument names
// (relative to its working folder, as given): prints "first" when its claim succeeds and then runs until it is ended;
// prints "later" and ends with 0 when another launcher holds the file, to which it hands its second argument.

#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TSingleInstance instance(QCoreApplication::arguments().value(1));
    if (!instance.Claim(QCoreApplication::arguments().value(2))) {
        std::puts("later");
        return 0;
    }
    std::puts("first");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
