// The start-up baseline: a Qt Widgets program that shows a window with one label and waits.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Quake folder:"), &window));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
