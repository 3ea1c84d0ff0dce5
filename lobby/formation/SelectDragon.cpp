#include "lobby/formation/SelectDragon.h"

void SelectDragon::Show() {}
void SelectDragon::Hide() {}
void SelectDragon::Back() {}
void SelectDragon::Next() {}
