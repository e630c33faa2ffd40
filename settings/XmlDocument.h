#pragma once
// An XML document of elements, attributes, character data and comments, the form in which the settings file is
// held in memory.

#include <QString>

#include <utility>
#include <vector>

// Nodes live in one flat array and refer to their children by index, so that building, walking and destroying
// even a very deeply nested document never recurses. Node 0 is the root element; there always is one.
class TXmlDocument {
public:
    using TNode = int;
    using TElement = TNode;   // a node of kind Element
    static constexpr TNode NoElement = -1;

    enum class TKind { Element, Text, Comment };

    struct TAttribute {
        QString Name;
        QString Value;
    };

    explicit TXmlDocument(const QString& rootName);

    TElement Root() const { return 0; }
    TKind Kind(TNode node) const { return FNodes[node].Kind; }
    const QString& Name(TElement element) const { return FNodes[element].Name; }
    void Rename(TElement element, const QString& name) { FNodes[element].Name = name; }
    // The characters of a text or comment node.
    const QString& Text(TNode node) const { return FNodes[node].Name; }

    // Child nodes of every kind in document order; a new one is appended as the last.
    const std::vector<TNode>& Children(TElement element) const { return FNodes[element].Children; }
    TElement AppendChild(TElement parent, const QString& name);
    TNode AppendText(TElement parent, const QString& text);
    TNode AppendComment(TElement parent, const QString& text);
    // The first child element of that exact name, or NoElement.
    TElement FindChild(TElement parent, const QString& name) const;
    // Every child element of that exact name, in document order.
    std::vector<TElement> FindChildren(TElement parent, const QString& name) const;
    // Takes the child out of its parent's children; the node itself stays in the array, unused.
    void DetachChild(TElement parent, TNode child);

    // Comments outside the root element, each side in document order.
    const std::vector<QString>& CommentsBeforeRoot() const { return FCommentsBeforeRoot; }
    const std::vector<QString>& CommentsAfterRoot() const { return FCommentsAfterRoot; }
    void AppendCommentBeforeRoot(const QString& text) { FCommentsBeforeRoot.push_back(text); }
    void AppendCommentAfterRoot(const QString& text) { FCommentsAfterRoot.push_back(text); }

    // Attributes in the order they were first set.
    const std::vector<TAttribute>& Attributes(TElement element) const { return FNodes[element].Attributes; }
    // The attribute's value, or nullptr when the element has no such attribute.
    const QString* AttributeValue(TElement element, const QString& name) const;
    void SetAttribute(TElement element, const QString& name, const QString& value);
    void SetAttributes(TElement element, std::vector<TAttribute> attributes)
    {
        FNodes[element].Attributes = std::move(attributes);
    }

private:
    struct TNodeData {
        TKind Kind;
        QString Name;   // an element's name, the characters of a text or comment
        std::vector<TNode> Children;
        std::vector<TAttribute> Attributes;
    };
    TNode Append(TElement parent, TKind kind, const QString& name);

    std::vector<TNodeData> FNodes;
    std::vector<QString> FCommentsBeforeRoot, FCommentsAfterRoot;
};
