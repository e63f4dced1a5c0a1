// The key of a kept picture: every input it is drawn from, in the order its owner adds them.
#pragma once

#include "SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Platform {

// Two keys are equal when the same values were added in the same order; an owner adds the
// same inputs every time, so a difference in any one of them is a different picture.
class TPictureKey {
public:
    // Empties the key and keeps its storage, so building it at every paint allocates nothing.
    void Clear();
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    TPictureKey& Add(T Value)
    {
        return AddNumber(static_cast<std::int64_t>(Value));
    }
    TPictureKey& Add(double Value);
    TPictureKey& Add(const String& Value);
    bool operator==(const TPictureKey& Other) const = default;
    // Equal keys hash alike.
    std::size_t Hash() const;

private:
    TPictureKey& AddNumber(std::int64_t Value);

    std::vector<std::int64_t> FNumbers;
    std::vector<String> FTexts;
};

} // namespace Platform
