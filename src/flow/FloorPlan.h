#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/fields/Node.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Reader;

/// What one character of a floor plan makes. Walls of all kinds stand on floor.
enum class CellKind { Nothing, Floor, Wall, LowWall, Glass, Door };

/// An entry of the legend: `Wall`, or `{make: Floor, pattern: 1}`.
struct PlanCell {
    static void Describe(Fields<PlanCell>& fields);
    void ReadFrom(const Node& node, Reader& reader);

    CellKind make = CellKind::Floor;
    /// Which of the dress's floor patterns a floor or door cell is laid with.
    int pattern = 0;
};

/// The characters of a plan and what each makes. Every key is one character.
struct PlanLegend {
    void ReadFrom(const Node& node, Reader& reader);

    std::map<char, PlanCell> cells;
};

/// The plan as written: one text row a row of cells, the first row the farthest along +z.
struct PlanText {
    void ReadFrom(const Node& node, Reader& reader);
    /// Throws a content error at the line where the row was written.
    [[noreturn]] void FailAt(std::size_t row, std::string_view complaint) const;

    std::vector<std::string> rows;
    Node place;
};

/// Tiles laid in turn across the floor, like a checkerboard for two colours, and the joints between them.
struct FloorPattern {
    static void Describe(Fields<FloorPattern>& fields);

    std::vector<Color> colors{Color(0.87f, 0.89f, 0.92f), Color(0.8f, 0.83f, 0.87f)};
    Color joint{0.7f, 0.73f, 0.79f};
};

/// The colours, materials and light of a location. The meshes carry the colours; the materials light them.
struct PlanDress {
    static void Describe(Fields<PlanDress>& fields);

    std::vector<FloorPattern> floors{FloorPattern{}};
    Color wall{0.88f, 0.89f, 0.92f};
    Color cap{0.37f, 0.41f, 0.5f};
    Color skirting{0.66f, 0.69f, 0.75f};
    Color lowWall{0.8f, 0.76f, 0.7f};
    Color glass{0.7f, 0.86f, 0.95f, 0.35f};
    Color door{0.55f, 0.58f, 0.66f};
    /// The sides of the storey's slab, seen at the edge of the building.
    Color slab{0.45f, 0.47f, 0.53f};
    /// The ambient light from above, the horizon and below, and the haze over the street far below.
    Color sky{0.64f, 0.67f, 0.77f};
    Color equator{0.56f, 0.55f, 0.61f};
    Color ground{0.43f, 0.39f, 0.44f};
    Color fog{0.78f, 0.85f, 0.93f};
    float fogStart = 24;
    float fogEnd = 110;
    /// An opaque material that draws vertex colours; a lit one is made when none is named.
    Ref<Material> material;
    /// The same for the glass, which blends.
    Ref<Material> glassMaterial;
};

/// A storey drawn in characters. When it wakes it builds under its object the floor, wall and glass meshes, merged
/// and static, their box colliders merged along runs on the layers "Floor" and "Walls", and bakes the walkable mesh.
/// Cell (column, row) has its centre at ((column + 0.5) * cellSize, 0, (row + 0.5) * cellSize), the row counted from
/// the plan's last line, so the text reads as the level seen from its start.
class FloorPlan : public Behaviour {
public:
    static void Describe(Fields<FloorPlan>& fields);

    int Columns() const { return columns; }
    int Rows() const { return static_cast<int>(cells.size()) / std::max(columns, 1); }
    CellKind KindAt(int column, int row) const;
    /// The centre of a cell on the floor, in the plan object's space.
    Vec3 CellCentre(int column, int row) const;

private:
    struct Run {
        int column, row, width, depth;
    };

    void OnLoad() override;
    void Awake() override;
    /// Checks every character of the plan against the legend, and lays out the cells.
    void ReadCells();

    void BuildFloor();
    void BuildWalls();
    void Bake();
    void Light() const;
    Ref<Material> Opaque();
    Ref<Material> GlassMaterial();

    /// The smallest set of rectangles, found greedily, that covers the cells for which `pick` holds.
    std::vector<Run> Rectangles(const std::function<bool(int, int)>& pick) const;
    /// Straight runs of the cells for which `pick` holds: along x first, then what is left along z.
    std::vector<Run> Runs(const std::function<bool(int, int)>& pick) const;

    float cellSize = 0.5f;
    float wallHeight = 1.6f;
    float lowWallHeight = 0.8f;
    /// Walls keep to the middle of their cells; where two meet, they join.
    float wallThickness = 0.3f;
    float slabDepth = 0.5f;
    PlanText plan;
    PlanLegend legend;
    PlanDress dress;
    bool bakeNavMesh = true;
    /// The walkers' radius, which they keep from walls.
    float agentRadius = 0.4f;

    int columns = 0;
    /// Row by row from the nearest, each row from the left.
    std::vector<PlanCell> cells;
};

} // namespace topfloor
