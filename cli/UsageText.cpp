/*
 * Composes the texts printed for --help and --version. HelpText joins three parts: the command
 * forms as they stand in kForms, the option table with its descriptions folded into a column, and
 * closing paragraphs folded to the full width. Wrapped does the folding for both. Translations are
 * looked up in the context "Help" on each call, so a translator has to be installed before
 * HelpText is called for its texts to appear. Forms, option names and the version text stay the
 * same in every language.
 */
#include "cli/UsageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Kept within 80 columns, for a terminal of any width; the options' descriptions start in one column.
constexpr qsizetype kLineWidth = 80;
// The longest forms, such as "--list-maps [GAME]", take 18 characters; with two spaces before them
// they end at 20, which leaves two before the description. A longer form needs a larger column:
// the padding in HelpText never cuts, and Wrapped counts on a first line that starts at this
// width.
constexpr qsizetype kDescriptionColumn = 22;

// The forms of a start, as they are typed, the same in every language: each a line and its continuations.
const QStringList kForms[] = {
    {QStringLiteral("ostryx [FILE]")},
    {QStringLiteral("ostryx --run [--game GAME] [--map MAP] [--skill N] [--engine ENGINE]"),
     QStringLiteral("             [-- ENGINE-ARGUMENT...]")},
    {QStringLiteral("ostryx --list-games")},
    {QStringLiteral("ostryx --list-maps [GAME]")},
    {QStringLiteral("ostryx --help | --version")},
};

// Each option as it is typed, and what it does in the player's language.
struct TOptionHelp {
    const char* Form;
    // Holds the English source text. QT_TRANSLATE_NOOP only marks it for the translation tools,
    // since the table is built before any translator can be installed; HelpText translates it.
    const char* Description;
};
const TOptionHelp kOptions[] = {
    {"FILE", QT_TRANSLATE_NOOP("Help", "a Quake demo (.dem), map (.bsp) or release zip (.zip) to open; the letter "
                                       "case of the ending does not matter")},
    {"--run", QT_TRANSLATE_NOOP("Help", "start the engine with the stored choices, without the window")},
    {"--game GAME", QT_TRANSLATE_NOOP("Help", "start this game folder instead of the stored one")},
    {"--map MAP", QT_TRANSLATE_NOOP("Help", "start this map")},
    {"--skill N", QT_TRANSLATE_NOOP("Help", "start at this skill, 0 to 3")},
    {"--engine ENGINE", QT_TRANSLATE_NOOP("Help", "start this engine program")},
    {"-- ENGINE-ARGUMENT", QT_TRANSLATE_NOOP("Help", "pass every argument after -- to the engine as it stands")},
    {"--list-games", QT_TRANSLATE_NOOP("Help", "print the games of the stored Quake folder, one a line")},
    {"--list-maps [GAME]",
     QT_TRANSLATE_NOOP("Help", "print the maps of GAME (by default the stored game), one a line")},
    {"--help", QT_TRANSLATE_NOOP("Help", "print this help")},
    {"--version", QT_TRANSLATE_NOOP("Help", "print the version")},
};

// The text's words in lines that end before the line width, the first after firstStart, the others indented to
// indent; a word longer than a line stands alone on its own.
QString Wrapped(const QString& text, const QString& firstStart, qsizetype indent)
{
    QString wrapped = firstStart;
    // Counts only the characters after the indent; firstStart is taken to be exactly indent wide
    // and is not measured.
    qsizetype lineLength = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // With indent 22 and 50 characters on the line, a word of 7 still fits (22 + 50 + 1 + 7 =
        // 80) and one of 8 moves to the next line. The test for lineLength > 0 keeps an overlong
        // word from leaving an empty line before it.
        if (lineLength > 0 && indent + lineLength + 1 + word.size() > kLineWidth) {
            wrapped += u'\n' + QString(indent, u' ');
            lineLength = 0;
        }
        if (lineLength > 0) {
            wrapped += u' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped + u'\n';
}

QString Paragraph(const char* text)
{
    return Wrapped(QCoreApplication::translate("Help", text), QString(), 0);
}

}   // namespace

QString HelpText()
{
    // The width of the translated word sets the indent of the later forms, so they line up under
    // the first in any language.
    const QString usage = QCoreApplication::translate("Help", "Usage:") + u' ';
    QString help;
    // The text is empty only before the first line, so that line alone gets the usage word and the
    // others get spaces.
    for (const QStringList& form : kForms) {
        for (const QString& line : form)
            help += (help.isEmpty() ? usage : QString(usage.size(), u' ')) + line + u'\n';
    }
    help += u'\n' + Paragraph(QT_TRANSLATE_NOOP("Help", "Without arguments Ostryx opens its window.")) + u'\n';
    for (const auto& [form, description] : kOptions) {
        const QString start = (QStringLiteral("  ") + QLatin1String(form)).leftJustified(kDescriptionColumn);
        help += Wrapped(QCoreApplication::translate("Help", description), start, kDescriptionColumn);
    }
    // Wrapped already ends each text with a line break, so one more in front makes the blank line
    // between paragraphs.
    help +=
        u'\n' +
        Paragraph(QT_TRANSLATE_NOOP("Help", "One of FILE, --run, --list-games, --list-maps, --help and --version at "
                                            "a time. --game, --map, --skill, --engine and -- go with --run only, "
                                            "and hold for that run alone: nothing is stored. A value may also "
                                            "follow an equals sign (--map=e1m1), the only way to give one that "
                                            "begins with '-'."));
    help += u'\n' + Paragraph(QT_TRANSLATE_NOOP("Help", "Qt reads its own options (-platform, -style, -reverse and "
                                                        "others, with one dash or two) before Ostryx does."));
    help += u'\n' + Paragraph(QT_TRANSLATE_NOOP("Help", "Exit status 2: the command line was not understood."));
    return help;
}

QString VersionText()
{
    // OSTRYX_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    return QStringLiteral("ostryx " OSTRYX_VERSION "\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}
