#pragma once
// CharacterDialogue: who speaks in a tutorial speech bubble.
enum class CharacterDialogue { Guider = 0, Player = 1 };
