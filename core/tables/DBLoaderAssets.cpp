// DBLoader's asset dictionaries, kept apart from the row lists: the registry and the asset-key
// templates cost as much to compile as all 35 tables together.
#include "core/tables/DBLoader.h"

#include "core/registry/AssetKeys.h"
#include "core/registry/Global.h"
#include "platform/engine/Template.h"

void DBLoader::setPrefabDic(const std::vector<std::shared_ptr<platform::Template>>& objects) {
    addTemplatesByKind(Global::_prefabDic, objects);
}

void DBLoader::setSpriteDic(const std::vector<platform::Sprite>& sprites) {
    addAssetsByFileName(Global::_sprDic, sprites);
}

void DBLoader::setSSDataAssetDic(const std::vector<std::shared_ptr<const platform::SkeletonData>>& dataSets) {
    addAssetsByFileName(Global::_SSdDic, dataSets);
}

void DBLoader::setSpineBldgAssetDic(
    const std::vector<std::shared_ptr<const platform::SkeletonData>>& dataSets) {
    addAssetsByFileName(Global::_spineBldgDic, dataSets);
}
