#pragma once
// The records that the gateway's player operations take and answer.
#include "backend/records/DragonFromServer.h"
#include "backend/records/DragonInfo.h"
#include "backend/records/TutorialStepServer.h"
#include "backend/records/UserInfo.h"
