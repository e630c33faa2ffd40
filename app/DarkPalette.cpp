/*
 * Composes the dark colours into one QPalette and returns it; installing it is left to
 * FollowSystemColourScheme.
 */
#include "app/DarkPalette.h"

#include <QColor>

QPalette DarkPalette()
{
    const QColor window(0x2d, 0x2d, 0x2d);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor disabledText(0x8a, 0x8a, 0x8a);

    QPalette palette;
    // Every group first, then what differs when disabled; a window out of focus looks as one in focus.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    // Fields and lists lie darker than the window around them, 0x1e against 0x2d; alternate rows,
    // at 0x28, fall between the two.
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xa8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xc3, 0x9b, 0xff));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ToolTipText, text);
    // Bevels and frame lines: lighter than the window above, darker below.
    palette.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
    palette.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    palette.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    palette.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));

    // A call that names a group changes that group alone. These must stay below the calls without
    // one, which set all three groups and would overwrite the disabled colours.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText, QPalette::ToolTipText,
          QPalette::Link, QPalette::LinkVisited})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // Kept out of the loop to stay fainter than other disabled text, 0x66 against 0x8a.
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(0x66, 0x66, 0x66));
    // A disabled field takes the window's own colour and so no longer stands out as a place to
    // type.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x40, 0x40, 0x40));
    return palette;
}
