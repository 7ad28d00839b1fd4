#pragma once
// What the paint steps of the folders above the chart (passos_pintura.h)
// keep of one chart window between paints: one object per step id, made on
// first use and gone with the window's paint state. The chart never looks
// inside; the step that owns an id gives its type.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qv {

class EstadosDosPassos {
 public:
  // The state of the step `id`, made empty on first use. An id holds one
  // type: asking for another throws std::bad_any_cast.
  template <class T>
  T& De(std::string_view id) {
    auto it = estados_.find(id);
    if (it == estados_.end()) it = estados_.emplace(std::string(id), T{}).first;
    return std::any_cast<T&>(it->second);
  }

 private:
  std::map<std::string, std::any, std::less<>> estados_;
};

}  // namespace qv
