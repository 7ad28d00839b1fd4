#pragma once
// What the folders above the chart keep of their own per chart window, one
// object of each of their types, made the first time it is asked for. The
// window holds one set for its parts' events and paint steps; a paint
// without a window (a strategy run, a test) starts from an empty set of its
// own.
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace qv {

class EstadosDasPartes {
 public:
  EstadosDasPartes() = default;
  // Each window keeps its own: a copy would share what one part keeps.
  EstadosDasPartes(const EstadosDasPartes&) = delete;
  EstadosDasPartes& operator=(const EstadosDasPartes&) = delete;

  template <class T>
  T& De() {
    std::shared_ptr<void>& p = estados_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
  }

  // Null while nothing asked for it.
  template <class T>
  T* Procura() const {
    auto it = estados_.find(std::type_index(typeid(T)));
    return it == estados_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> estados_;
};

}  // namespace qv
