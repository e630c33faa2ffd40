// The values and the rules between them: the boxes' rule of at most one, and the command composed at every change.

#include "choices/PlayerChoices.h"

#include "vocabulary/BuiltInEntries.h"

#include <utility>

// Nehahra leaves the switch by break, so the return after it serves that case and also gives the
// function a value on every path.
QString ExpansionName(TExpansion expansion)
{
    switch (expansion) {
    case TExpansion::Hipnotic:
        return QStringLiteral("hipnotic");
    case TExpansion::Rogue:
        return QStringLiteral("rogue");
    case TExpansion::Quoth:
        return QStringLiteral("quoth");
    case TExpansion::Nehahra:
        break;
    }
    return QStringLiteral("nehahra");
}

bool IsBuiltInGame(TGameChoice::TKind kind)
{
    using TKind = TGameChoice::TKind;
    return kind == TKind::BaseGame || kind == TKind::Hipnotic || kind == TKind::Rogue;
}

// Narrower than IsBuiltInGame: the two expansions are built in, yet they get the empty key.
QString GameMemoryKey(const TGameChoice& game)
{
    using TKind = TGameChoice::TKind;
    return game.Kind == TKind::Folder || game.Kind == TKind::BaseGame ? GameText(game) : QString();
}

// An empty desktopSize is allowed: RowChoices tests it before calling and then leaves the
// desktop's width and height unset.
TPlayerChoices::TPlayerChoices(TDesktopSize desktopSize, QObject* parent)
    : QObject(parent), FDesktopSize(std::move(desktopSize)), FMode(BuiltInEntry::kDesktopMode.toString())
{
    FSettings.SetRootName(QStringLiteral("Configuration"));
}

// Directly connected slots run inside the emit, so callers assign the new value first; a slot
// reading the model then finds it in place.
void TPlayerChoices::Tell(TChoiceParts parts)
{
    emit Changed(parts);
}

void TPlayerChoices::Compose()
{
    // Composed at every change, whatever is chosen, so the command always is what Run starts.
    FCommand = ComposeCommand(RowChoices());
    Tell(TChoicePart::Command);
}

// ---------------------------------------------------------------------------------------------------------
// The player's changes.

void TPlayerChoices::SetQuakeDirectory(const QString& text)
{
    PutQuakeDirectory(text);
}

void TPlayerChoices::SetEngine(const QString& text)
{
    PutEngine(text);
}

void TPlayerChoices::SetBox(TExpansion expansion, bool checked)
{
    PutBox(expansion, checked);
}

void TPlayerChoices::SetMode(const QString& text)
{
    // A control that echoes the value back from Changed ends here, so telling a change cannot
    // loop.
    if (FMode == text)
        return;
    FMode = text;
    Tell(TChoicePart::Options);
    Compose();
}

void TPlayerChoices::SetBpp32(bool checked)
{
    if (FBpp32 == checked)
        return;
    FBpp32 = checked;
    Tell(TChoicePart::Options);
    Compose();
}

void TPlayerChoices::SetWindow(bool checked)
{
    if (FWindow == checked)
        return;
    FWindow = checked;
    Tell(TChoicePart::Options);
    Compose();
    SavePoint();
}

void TPlayerChoices::SetSkill(int entry)
{
    // The entry is taken without a range check; only Load limits a skill to -1 to 4.
    if (FSkill == entry)
        return;
    FSkill = entry;
    Tell(TChoicePart::Options);
    Compose();
}

void TPlayerChoices::SetArguments(const QString& text)
{
    PutArguments(text);
}

// ---------------------------------------------------------------------------------------------------------
// Changes by rules, each with the reaction of the value's own change.

void TPlayerChoices::PutQuakeDirectory(const QString& text)
{
    if (FQuakeDirectory == text)
        return;
    FQuakeDirectory = text;
    Tell(TChoicePart::QuakeDirectory);
}

void TPlayerChoices::PutEngine(const QString& text)
{
    if (FEngine == text)
        return;
    FEngine = text;
    Tell(TChoicePart::Engine);
    Compose();
}

void TPlayerChoices::PutArguments(const QString& text)
{
    if (FArguments == text)
        return;
    FArguments = text;
    Tell(TChoicePart::Options);
    Compose();
}

void TPlayerChoices::PutBox(TExpansion expansion, bool checked)
{
    // The enumerator's number is the index, so FBoxes must keep the order of TExpansion.
    TExpansionBox& box = FBoxes[std::size_t(expansion)];
    if (box.Checked == checked)
        return;
    box.Checked = checked;
    // Listeners may briefly see two boxes ticked here, as the other one is unticked only in
    // BoxChanged.
    Tell(TChoicePart::Boxes);
    BoxChanged(expansion);
}

// With Hipnotic ticked, ticking Rogue calls PutBox(Hipnotic, false). That nested call finds its
// own box unticked, skips the loop, and composes and saves with Rogue alone; then the outer call
// composes and saves again. The recursion therefore goes one level deep.
void TPlayerChoices::BoxChanged(TExpansion changed)
{
    // At most one expansion or base mod: ticking one unticks the other, whose own reaction runs nested first.
    if (Box(changed).Checked) {
        for (const TExpansion other : kExpansions) {
            if (other != changed && Box(other).Checked)
                PutBox(other, false);
        }
    }
    Compose();
    SavePoint();
}
