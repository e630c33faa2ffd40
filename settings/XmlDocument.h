#pragma once
// An XML document of elements and attributes, the form in which the settings file is held in memory.

#include <QString>

#include <vector>

// Elements live in one flat array and refer to their children by index, so that building, walking and
// destroying even a very deeply nested document never recurses. Element 0 is the root; there always is one.
class TXmlDocument {
public:
    using TElement = int;
    static constexpr TElement NoElement = -1;

    struct TAttribute {
        QString Name;
        QString Value;
    };

    explicit TXmlDocument(const QString& rootName);

    TElement Root() const { return 0; }
    const QString& Name(TElement element) const { return FElements[element].Name; }
    void Rename(TElement element, const QString& name) { FElements[element].Name = name; }

    // Children in creation order; a new child is appended as the last one.
    const std::vector<TElement>& Children(TElement element) const { return FElements[element].Children; }
    TElement AppendChild(TElement parent, const QString& name);
    // The first child of that exact name, or NoElement.
    TElement FindChild(TElement parent, const QString& name) const;

    // Attributes in the order they were first set.
    const std::vector<TAttribute>& Attributes(TElement element) const { return FElements[element].Attributes; }
    // The attribute's value, or nullptr when the element has no such attribute.
    const QString* AttributeValue(TElement element, const QString& name) const;
    void SetAttribute(TElement element, const QString& name, const QString& value);

private:
    struct TNode {
        QString Name;
        std::vector<TElement> Children;
        std::vector<TAttribute> Attributes;
    };
    std::vector<TNode> FElements;
};
