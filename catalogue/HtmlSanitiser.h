#pragma once
// A release's description is HTML written by strangers: only a few tags that shape text are kept, links only to
// web pages, and everything else is shown as text or dropped. What is kept is bounded, so that any description is
// laid out in a few milliseconds: Qt's layout of elements nested in each other, and of the items of one list, grows
// with the square of their number, and each line and character costs its share.

#include <QString>
#include <QStringList>

// The bounds a description is held to: how deep its elements nest, how long it is (markup included), how many lines
// it starts (blocks: p, ul, ol, li, blockquote, pre, h1 to h6; line breaks: br, and those in a pre), and how long a
// link's address may be. Each is far beyond what the catalogue's descriptions use.
inline constexpr int kDescriptionNesting = 16;
inline constexpr qsizetype kDescriptionLength = 10000;
inline constexpr int kDescriptionLines = 256;
inline constexpr qsizetype kDescriptionAddressLength = 2048;

// Keeps p, br, b, i, u, em, strong, ul, ol, li, blockquote, pre, code, h1 to h6 without attributes, and a with an
// http or https href of at most kDescriptionAddressLength characters; drops every other tag, and the content of
// script and style; escapes stray markup. Every element is closed, in the order opened: where HTML ends one without
// its closing tag (a p at the next block, a li at the next item, an a at the next link) it is closed there, the
// rest at the end, and a closing tag of no open element is dropped. A tag nested deeper than kDescriptionNesting is
// dropped with its closing tag, its text kept. The output ends, with "…" and its elements closed, before it would
// pass kDescriptionLength characters or start more than kDescriptionLines lines; never inside a character
// reference or a character.
QString SanitisedHtml(const QString& html);

// A release's description and its notes, each note a paragraph of its own that its markup cannot close, sanitised
// as SanitisedHtml does, under one set of bounds for all of them.
QString SanitisedDescription(const QString& description, const QStringList& notes);
