#pragma once

#include <string>

#include "base/Ref.h"

namespace eng {

// A piece of text that travels as a reference-counted object (a notification's payload, say);
// receivers tell it from other objects with refCast<TextObject>.
class TextObject : public Ref {
public:
    static TextObject* create(std::string text);

    const std::string& text() const { return text_; }

private:
    explicit TextObject(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

}  // namespace eng
