#pragma once

#include <deque>

#include "Xml.h"

namespace bake {

/// Reads a source and all that it imports, each file once and after its own imports; the source itself comes last.
std::deque<XmlFile> readWithImports(const Path& source, const Path& library);

/// Expands the files, as `readWithImports` lists them, into one `<svg>` child of `out` for each. What is left is
/// plain: one `<picture>` for each frame under its full name, and keys in place of the tracks that were expressions.
void expandTemplates(const std::deque<XmlFile>& files, Node out);

}  // namespace bake
