#pragma once
// Whether a sprite's name contains a text, both in lower case (ASCII): how the reveal widgets
// find the picture of a dragon symbol or a skill name. An empty text is in every name.
#include <string_view>

bool SpriteNameContains(std::string_view spriteName, std::string_view text);
