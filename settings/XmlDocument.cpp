/*
 * Builds, searches and edits the node array behind the settings document. New nodes go through
 * Append, which stores the node and then links its index into the parent. Searches scan a parent's
 * direct children in order, and nodes are not removed from the array, so an index stays valid for
 * the life of the document.
 */
#include "settings/XmlDocument.h"

#include <algorithm>

TXmlDocument::TXmlDocument(const QString& rootName)
{
    // The root must be the first node, since Root() returns 0.
    FNodes.push_back(TNodeData{TKind::Element, rootName, {}, {}});
}

TXmlDocument::TNode TXmlDocument::Append(TElement parent, TKind kind, const QString& name)
{
    const auto child = static_cast<TNode>(FNodes.size());
    FNodes.push_back(TNodeData{kind, name, {}, {}});
    // The parent is looked up after push_back, which may move the array and would invalidate a
    // reference taken earlier.
    FNodes[parent].Children.push_back(child);
    return child;
}

TXmlDocument::TElement TXmlDocument::AppendChild(TElement parent, const QString& name)
{
    return Append(parent, TKind::Element, name);
}

TXmlDocument::TNode TXmlDocument::AppendText(TElement parent, const QString& text)
{
    return Append(parent, TKind::Text, text);
}

TXmlDocument::TNode TXmlDocument::AppendComment(TElement parent, const QString& text)
{
    return Append(parent, TKind::Comment, text);
}

TXmlDocument::TElement TXmlDocument::FindChild(TElement parent, const QString& name) const
{
    const auto& children = FNodes[parent].Children;
    // Text and comment nodes keep their characters in Name too, so without the kind test a text
    // reading "Game" could pass for an element.
    const auto found = std::find_if(children.begin(), children.end(), [&](TNode child) {
        return FNodes[child].Kind == TKind::Element && FNodes[child].Name == name;
    });
    return found == children.end() ? NoElement : *found;
}

std::vector<TXmlDocument::TElement> TXmlDocument::FindChildren(TElement parent, const QString& name) const
{
    std::vector<TElement> found;
    for (TNode child : FNodes[parent].Children) {
        if (FNodes[child].Kind == TKind::Element && FNodes[child].Name == name)
            found.push_back(child);
    }
    return found;
}

void TXmlDocument::DetachChild(TElement parent, TNode child)
{
    auto& children = FNodes[parent].Children;
    // Only the link goes. Erasing the node itself would shift the later ones and break the indices
    // other nodes hold.
    children.erase(std::remove(children.begin(), children.end(), child), children.end());
}

// The pointer leads into the element's attributes; use it before changing them, as SetAttribute
// may overwrite or move the value.
const QString* TXmlDocument::AttributeValue(TElement element, const QString& name) const
{
    for (const auto& attribute : FNodes[element].Attributes) {
        if (attribute.Name == name)
            return &attribute.Value;
    }
    return nullptr;
}

void TXmlDocument::SetAttribute(TElement element, const QString& name, const QString& value)
{
    auto& attributes = FNodes[element].Attributes;
    for (auto& attribute : attributes) {
        if (attribute.Name == name) {
            // An existing attribute keeps its place, so rewriting a value does not reorder the
            // file.
            attribute.Value = value;
            return;
        }
    }
    attributes.push_back(TAttribute{name, value});
}
