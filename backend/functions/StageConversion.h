#pragma once
// The campaign's stage reply as the screens keep it: the selected stage, or an entry of a
// map's stage list.
#include <memory>

#include "backend/records/CampaignModels.h"
#include "backend/records/StageTessor.h"

namespace backend_functions {

// The selected stage made from a stage reply. Throws std::invalid_argument for a monster class
// or element that names no member and for stars that are no whole number, std::out_of_range
// for a reward list of one.
StageInfo ToStageInfo(const StageTessor& stage);
// One entry of a map's stage list: the id and the monsters' id, name and symbol only.
std::shared_ptr<StageInfo> ToMapStage(const StageTessor& stage);

}  // namespace backend_functions
