#pragma once
// A release's description is HTML written by strangers: only a few tags that shape text are kept, links only to
// web pages, and everything else is shown as text or dropped.

#include <QString>

// Keeps p, br, b, i, u, em, strong, ul, ol, li, blockquote, pre, code, h1 to h6 without attributes, and a with
// an http or https href; drops every other tag, and the content of script and style; escapes stray markup.
QString SanitisedHtml(const QString& html);
