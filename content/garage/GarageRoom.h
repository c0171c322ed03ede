#pragma once
// The showroom's room: a light hall with one raised platform and one ceiling lamp per vehicle bay, the bays
// `bayDistance` apart along +x from the room's origin (the first model's place on the floor), the back wall
// behind the row on +z. The camera stands inside, in front of the row, looking along +z.

namespace engine {
class GameObject;
}

namespace crag {

// The room (active), its bays for `bays` vehicles.
[[nodiscard]] engine::GameObject* BuildGarageRoom(int bays, float bayDistance);

}  // namespace crag
