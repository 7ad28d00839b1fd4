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
#include <vector>

namespace qv {

class EstadosDasPartes {
 public:
  EstadosDasPartes() = default;
  // Each window keeps its own: a copy would share what one part keeps.
  EstadosDasPartes(const EstadosDasPartes&) = delete;
  EstadosDasPartes& operator=(const EstadosDasPartes&) = delete;

  template <class T>
  T& De() {
    if (void* p = PeloEndereco(typeid(T))) return *static_cast<T*>(p);
    std::shared_ptr<void>& p = estados_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    enderecos_.push_back({&typeid(T), p.get()});
    return *static_cast<T*>(p.get());
  }

  // Null while nothing asked for it.
  template <class T>
  T* Procura() const {
    if (void* p = PeloEndereco(typeid(T))) return static_cast<T*>(p);
    auto it = estados_.find(std::type_index(typeid(T)));
    return it == estados_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  // The signal marks of a paint ask for the same few objects at every bar,
  // and the map's key compares type names: each object is found first by
  // the address of the type it was made under (the map still answers for
  // the same type named from elsewhere). Only De() adds to either, so both
  // are shared between readers exactly alike.
  struct PorEndereco {
    const std::type_info* tipo;
    void* estado;
  };
  void* PeloEndereco(const std::type_info& tipo) const {
    for (const PorEndereco& e : enderecos_)
      if (e.tipo == &tipo) return e.estado;
    return nullptr;
  }

  std::map<std::type_index, std::shared_ptr<void>> estados_;
  std::vector<PorEndereco> enderecos_;
};

}  // namespace qv
