#pragma once
// The live board's records: a shelf with layers of three cells, and a single box
// whose goods wait in a queue. Views mirror these and write every change back.

#include <array>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tolvane::Models {

enum class BoxType { Normal = 0, Single = 1 };
enum class MoveType { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

using Layer = std::array<int, 3>;

struct BoxData {
  float initX = 0.0f;
  float initY = 0.0f;
  MoveType moveType = MoveType::None;

  bool operator==(const BoxData&) const = default;
};

class NormalBoxData : public BoxData {
 public:
  // Layer 0 is the front row; deeper layers wait behind it.
  std::vector<Layer> layers;

  static Layer EmptyLayer() { return {-1, -1, -1}; }

  // Reading past the end appends empty layers until index i exists.
  Layer& GetLayer(int i);
  void AddLayer(const Layer& layer);
  void AddEmptyLayer();
  void RemoveTopLayer();
  void RemoveLayer(int i);
  void RemoveAllLayers();
  // Drops the empty layers found at i; nullptr once i runs past the end. The
  // pointer stays valid until the layer list changes.
  Layer* GetNotEmptyLayer(int i);
  int CargoCount() const;
  NormalBoxData Clone() const;

  bool operator==(const NormalBoxData&) const = default;
};

class SingleBoxData : public BoxData {
 public:
  static constexpr int Empty = -1;

  // Entry 0 is the good on show; the rest wait in order.
  std::vector<int> cargos;
  int initLayerCount = 0;

  int GetCargo(int i) const;
  int GetFirst() const { return GetCargo(0); }
  void SetFirst(int type);
  void RemoveFirst();
  void SetCargo(int i, int type);
  // Pads with empty entries until i exists, then inserts at i.
  void InsertCargo(int i, int type);
  void AddCargo(int type);
  void Clear();
  int GetTotalCargoCount() const;

  bool operator==(const SingleBoxData&) const = default;
};

void to_json(nlohmann::json& j, const NormalBoxData& box);
void from_json(const nlohmann::json& j, NormalBoxData& box);
void to_json(nlohmann::json& j, const SingleBoxData& box);
void from_json(const nlohmann::json& j, SingleBoxData& box);

}  // namespace Tolvane::Models
