#pragma once
// The common base of everything a handle can point at: game objects and components.
// Each object owns a small shared life block; handles (`Ref`) hold the block, so a handle
// reads as absent once its object is destroyed and can never dangle.

#include <cstdint>
#include <memory>
#include <string>

namespace sniper {

class Object;

/// Shared between an object and every handle to it. `object` is cleared on destruction.
struct LifeBlock {
    Object* object = nullptr;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeBlock>(LifeBlock{this})) {}
    virtual ~Object() { life_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    /// True once `Destroy` was asked for; the object goes at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    std::shared_ptr<LifeBlock> life_;
    bool destroyPending_ = false;
};

}  // namespace sniper
