/*
 * Resets the listed assets by name on Awake; a name that Find cannot resolve is skipped and the
 * rest are still reset.
 */
#include "game/interaction/DataResetter.h"

#include "engine/assets/FieldVisitor.h"
#include "game/interaction/ResettableAsset.h"

void DataResetter::Awake() {
    for (const std::string& name : resettableAssets)
        if (ResettableAsset* asset = ResettableAsset::Find(name))
            asset->Reset();
}

void DataResetter::Reflect(engine::FieldVisitor& v) {
    v.Field("resettableAssets", resettableAssets);
}
