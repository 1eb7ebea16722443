#include "shareddata_xml.h"

#include <QDomNamedNodeMap>
#include <QStringList>

namespace {

QString escaped(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\n':
            out += attribute ? QLatin1String("&#xa;") : QLatin1String("\n");
            break;
        case '\r':
            out += QLatin1String("&#xd;");
            break;
        case '\t':
            out += attribute ? QLatin1String("&#x9;") : QLatin1String("\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool onlyText(const QDomNode &element)
{
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling())
        if (!n.isText()) // CDATA sections are text nodes too
            return false;
    return true;
}

QString inlineText(const QDomNode &node)
{
    if (node.isCDATASection())
        return QLatin1String("<![CDATA[") + node.nodeValue() + QLatin1String("]]>");
    return escaped(node.nodeValue(), false);
}

QString attributesText(const QDomElement &element)
{
    const QDomNamedNodeMap attrs = element.attributes();
    QStringList names;
    for (int i = 0; i < attrs.count(); ++i)
        names << attrs.item(i).nodeName();
    names.sort();
    QString out;
    for (const QString &name : qAsConst(names))
        out += QLatin1Char(' ') + name + QLatin1String("=\"") + escaped(element.attribute(name), true) +
               QLatin1Char('"');
    return out;
}

// Iterative walk: the depth of a file read from outside must not bound the stack.
void write(QString &out, const QDomNode &top)
{
    struct Frame
    {
        QDomNode node;
        int depth;
        bool closing;
    };
    QList<Frame> stack{{top, 0, false}};
    while (!stack.isEmpty()) {
        const Frame frame = stack.takeLast();
        const QString indent(frame.depth, QLatin1Char(' '));
        const QDomNode &node = frame.node;
        if (frame.closing) {
            out += indent + QLatin1String("</") + node.nodeName() + QLatin1String(">\n");
            continue;
        }
        QList<Frame> children;
        int childDepth = frame.depth + 1;
        switch (node.nodeType()) {
        case QDomNode::DocumentNode:
        case QDomNode::EntityReferenceNode:
            childDepth = frame.depth;
            break;
        case QDomNode::ElementNode: {
            const QString head =
                indent + QLatin1Char('<') + node.nodeName() + attributesText(node.toElement());
            if (!node.hasChildNodes()) {
                out += head + QLatin1String("/>\n");
                continue;
            }
            if (onlyText(node)) {
                out += head + QLatin1Char('>');
                for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling())
                    out += inlineText(n);
                out += QLatin1String("</") + node.nodeName() + QLatin1String(">\n");
                continue;
            }
            out += head + QLatin1String(">\n");
            children << Frame{node, frame.depth, true};
            break;
        }
        case QDomNode::CommentNode:
            out += indent + QLatin1String("<!--") + node.nodeValue() + QLatin1String("-->\n");
            continue;
        case QDomNode::ProcessingInstructionNode:
            out += indent + QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue() +
                   QLatin1String("?>\n");
            continue;
        case QDomNode::TextNode:
        case QDomNode::CDATASectionNode:
            out += indent + inlineText(node) + QLatin1Char('\n');
            continue;
        default: // document types, notations: not part of what the services files hold
            continue;
        }
        for (QDomNode n = node.lastChild(); !n.isNull(); n = n.previousSibling())
            children << Frame{n, childDepth, false};
        stack += children;
    }
}

} // namespace

QByteArray xmlText(const QDomNode &node)
{
    QString out;
    write(out, node);
    return out.toUtf8();
}
