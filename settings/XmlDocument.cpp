#include "settings/XmlDocument.h"

#include <algorithm>

TXmlDocument::TXmlDocument(const QString& rootName)
{
    FElements.push_back(TNode{rootName, {}, {}});
}

TXmlDocument::TElement TXmlDocument::AppendChild(TElement parent, const QString& name)
{
    const auto child = static_cast<TElement>(FElements.size());
    FElements.push_back(TNode{name, {}, {}});
    FElements[parent].Children.push_back(child);
    return child;
}

TXmlDocument::TElement TXmlDocument::FindChild(TElement parent, const QString& name) const
{
    const auto& children = FElements[parent].Children;
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](TElement child) { return FElements[child].Name == name; });
    return found == children.end() ? NoElement : *found;
}

const QString* TXmlDocument::AttributeValue(TElement element, const QString& name) const
{
    for (const auto& attribute : FElements[element].Attributes) {
        if (attribute.Name == name)
            return &attribute.Value;
    }
    return nullptr;
}

void TXmlDocument::SetAttribute(TElement element, const QString& name, const QString& value)
{
    auto& attributes = FElements[element].Attributes;
    for (auto& attribute : attributes) {
        if (attribute.Name == name) {
            attribute.Value = value;
            return;
        }
    }
    attributes.push_back(TAttribute{name, value});
}
