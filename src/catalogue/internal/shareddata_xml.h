#pragma once

#include <QByteArray>
#include <QDomNode>

// The text the services files are written with: one node per line, indented by one space per
// level, an element holding only text kept on one line, attributes in name order so that a file
// written twice from the same content is the same byte for byte. UTF-8, no declaration of its own:
// a document's processing instructions (its XML declaration) are written as they stand.
QByteArray xmlText(const QDomNode &node);
