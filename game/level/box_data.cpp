/*
 * Implements the edits and the JSON form of the two box records. In both, -1 marks a free place
 * and index 0 is the front, so removing the front entry moves everything behind it one step
 * forward. Goods are counted by walking the cells, so no stored total has to be kept in step with
 * edits.
 */
#include "game/level/box_data.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/level/game_model_helper.h"

namespace Tolvane::Models {

// With one layer present, GetLayer(2) adds two empty ones and returns the last. The reference is
// good until the layer list next changes.
Layer& NormalBoxData::GetLayer(int i) {
  if (i < 0) throw std::out_of_range("negative layer index");
  while (static_cast<int>(layers.size()) <= i) layers.push_back(EmptyLayer());
  return layers[static_cast<size_t>(i)];
}

void NormalBoxData::AddLayer(const Layer& layer) { layers.push_back(layer); }

void NormalBoxData::AddEmptyLayer() { layers.push_back(EmptyLayer()); }

void NormalBoxData::RemoveTopLayer() {
  if (!layers.empty()) layers.erase(layers.begin());
}

void NormalBoxData::RemoveLayer(int i) {
  if (i >= 0 && i < static_cast<int>(layers.size())) layers.erase(layers.begin() + i);
}

void NormalBoxData::RemoveAllLayers() { layers.clear(); }

Layer* NormalBoxData::GetNotEmptyLayer(int i) {
  // Called for its effects: it rejects a negative index and pads the list up to i.
  GetLayer(i);
  while (i < static_cast<int>(layers.size())) {
    Layer& layer = layers[static_cast<size_t>(i)];
    if (!GameModelHelper::NormalLayerIsEmpty(layer)) return &layer;
    // Erasing pulls the next layer into index i, so i must not advance. With two empty layers
    // before {4, -1, -1}, a call with 0 erases both and returns the third as the new front.
    layers.erase(layers.begin() + i);
  }
  return nullptr;
}

// Every cell other than -1 counts, special goods included.
int NormalBoxData::CargoCount() const {
  int count = 0;
  for (const Layer& layer : layers)
    for (int cell : layer)
      if (cell != -1) ++count;
  return count;
}

NormalBoxData NormalBoxData::Clone() const { return *this; }

// An index outside the queue reads as Empty, so GetFirst works on an empty queue too.
int SingleBoxData::GetCargo(int i) const {
  if (i < 0 || i >= static_cast<int>(cargos.size())) return Empty;
  return cargos[static_cast<size_t>(i)];
}

void SingleBoxData::SetFirst(int type) {
  if (cargos.empty())
    cargos.push_back(type);
  else
    cargos[0] = type;
}

void SingleBoxData::RemoveFirst() {
  if (!cargos.empty()) cargos.erase(cargos.begin());
}

void SingleBoxData::SetCargo(int i, int type) {
  if (i >= 0 && i < static_cast<int>(cargos.size())) cargos[static_cast<size_t>(i)] = type;
}

// Inserting 5 at index 2 of {7} first pads to {7, -1, -1} and then gives {7, -1, 5, -1}. The
// padding adds to the queue's length but not to GetTotalCargoCount.
void SingleBoxData::InsertCargo(int i, int type) {
  if (i < 0) throw std::out_of_range("negative queue index");
  while (static_cast<int>(cargos.size()) <= i) cargos.push_back(Empty);
  cargos.insert(cargos.begin() + i, type);
}

void SingleBoxData::AddCargo(int type) { cargos.push_back(type); }

void SingleBoxData::Clear() { cargos.clear(); }

int SingleBoxData::GetTotalCargoCount() const {
  int count = 0;
  for (int cargo : cargos)
    if (cargo != Empty) ++count;
  return count;
}

namespace {

void BaseToJson(nlohmann::json& j, const BoxData& box) {
  j["initX"] = box.initX;
  j["initY"] = box.initY;
  j["moveType"] = static_cast<int>(box.moveType);
}

// Absent keys keep their defaults, as the stored files were written by a lenient reader.
void BaseFromJson(const nlohmann::json& j, BoxData& box) {
  if (!j.is_object()) throw std::invalid_argument("box record must be an object");
  box.initX = j.value("initX", 0.0f);
  box.initY = j.value("initY", 0.0f);
  box.moveType = static_cast<MoveType>(j.value("moveType", 0));
}

}  // namespace

void to_json(nlohmann::json& j, const NormalBoxData& box) {
  j = nlohmann::json::object();
  BaseToJson(j, box);
  j["layers"] = box.layers;
}

// A missing or null list gives a shelf without layers. The old layers are cleared first, so
// reading into a used record does not mix two boards.
void from_json(const nlohmann::json& j, NormalBoxData& box) {
  BaseFromJson(j, box);
  box.layers.clear();
  auto it = j.find("layers");
  if (it == j.end() || it->is_null()) return;
  for (const nlohmann::json& layer : *it) {
    // Every reader indexes cells 0 to 2, so a shorter or longer row is refused here.
    if (!layer.is_array() || layer.size() != 3)
      throw std::invalid_argument("a layer must hold exactly three cells");
    box.layers.push_back({layer[0].get<int>(), layer[1].get<int>(), layer[2].get<int>()});
  }
}

void to_json(nlohmann::json& j, const SingleBoxData& box) {
  j = nlohmann::json::object();
  BaseToJson(j, box);
  j["cargos"] = box.cargos;
  j["initLayerCount"] = box.initLayerCount;
}

// Queue entries are taken as stored, with -1 entries kept as gaps, so a saved queue comes back
// with the same positions.
void from_json(const nlohmann::json& j, SingleBoxData& box) {
  BaseFromJson(j, box);
  box.cargos.clear();
  auto it = j.find("cargos");
  if (it != j.end() && !it->is_null()) box.cargos = it->get<std::vector<int>>();
  box.initLayerCount = j.value("initLayerCount", 0);
}

}  // namespace Tolvane::Models
