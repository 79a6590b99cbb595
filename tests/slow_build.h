// Whether the tests run in a build where every check costs several times as much, under the
// address sanitizer or unoptimised: the costliest tests then try fewer cases.
#pragma once

namespace velmora {

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_SLOW_BUILD 1
#endif
#endif
#if !defined(__OPTIMIZE__)
#define VELMORA_SLOW_BUILD 1
#endif

#if defined(VELMORA_SLOW_BUILD)
inline constexpr bool kSlowBuild = true;
#else
inline constexpr bool kSlowBuild = false;
#endif

}  // namespace velmora
