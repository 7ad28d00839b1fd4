#pragma once
// What the communications window's terms timer offers when it ticks: the
// terms of foreign quotes, which the settings folder adds to the registry as
// extension kTermoInternacional. Without one the tick only switches the
// timer off.
namespace qv {

inline constexpr const char* kTermoInternacional = "frmTermoInternacional";

class OfertaTermoInternacional {
 public:
  virtual ~OfertaTermoInternacional() = default;
  // Shows the terms unless the service says they are accepted already.
  virtual void Oferece() = 0;
};

}  // namespace qv
