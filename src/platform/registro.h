#pragma once
// One registry per program. Each folder's `Liga<Pasta>(Registro&)` registers
// the services it implements and declares the ones it requires; the
// program's root calls them in subsystem order and refuses to start while a
// requirement is unmet. A lower folder that higher folders extend (a pane
// study, a paint step, a window command) defines a small interface for it;
// the higher folders add their objects under an id and an order, and the
// lower folder enumerates them in that order. Windows receive what they use
// when they are built, so nothing is looked up through a process-wide slot.
//
// A service interface may name itself for the start-up message with
//   static constexpr const char* kNomeServico = "login no serviço";
// otherwise its C++ name is shown.
#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace qv {

// A service asked for was never registered, or a requirement is unmet at
// start-up: the message names each missing service and who needs it.
class ServicoAusente : public std::runtime_error {
 public:
  explicit ServicoAusente(const std::vector<std::string>& faltam);
  std::vector<std::string> faltam;
};

namespace detalhe_registro {
std::string NomeLegivel(const std::type_info& tipo);
template <class I>
std::string NomeDoServico() {
  if constexpr (requires { { I::kNomeServico } -> std::convertible_to<const char*>; })
    return I::kNomeServico;
  else
    return NomeLegivel(typeid(I));
}
}  // namespace detalhe_registro

class Registro {
 public:
  Registro() = default;
  Registro(const Registro&) = delete;
  Registro& operator=(const Registro&) = delete;
  // Objects the registry owns go in the reverse order of their creation, so
  // one built from others goes before them.
  ~Registro();

  // The one implementation of interface I; the registry does not own it.
  template <class I>
  void Registra(I& servico) {
    auto [it, novo] = servicos_.emplace(std::type_index(typeid(I)), Entrada{&servico, detalhe_registro::NomeDoServico<I>()});
    if (!novo) throw std::logic_error("Serviço registrado duas vezes: " + it->second.nome);
  }

  // Takes I's registration back; what required it shows in Ausentes().
  template <class I>
  void Retira() {
    servicos_.erase(std::type_index(typeid(I)));
  }

  // Builds T, owned by the registry, and registers it as I.
  template <class I, class T, class... A>
    requires std::derived_from<T, I>
  T& Cria(A&&... argumentos) {
    T& objeto = Guarda<T>(std::forward<A>(argumentos)...);
    Registra<I>(objeto);
    return objeto;
  }

  // An object the registry owns without registering it (what a service is
  // built from).
  template <class T, class... A>
  T& Guarda(A&&... argumentos) {
    auto p = std::make_shared<T>(std::forward<A>(argumentos)...);
    T& objeto = *p;
    proprios_.push_back(std::move(p));
    return objeto;
  }

  // `quem` (a folder or a window) needs I; checked by Ausentes().
  template <class I>
  void Requer(std::string_view quem) {
    requisitos_.push_back({std::type_index(typeid(I)), detalhe_registro::NomeDoServico<I>(), std::string(quem)});
  }

  template <class I>
  I* Procura() const {
    auto it = servicos_.find(std::type_index(typeid(I)));
    return it == servicos_.end() ? nullptr : static_cast<I*>(it->second.objeto);
  }

  // The service; a missing one throws ServicoAusente (the start-up check
  // makes that a fault of the program's wiring, not of the user's data).
  template <class I>
  I& Servico() const {
    if (I* s = Procura<I>()) return *s;
    throw ServicoAusente({detalhe_registro::NomeDoServico<I>()});
  }

  // Every requirement declared and not registered, as
  // "<service> (exigido por <quem>)", in the order declared.
  std::vector<std::string> Ausentes() const;

  // Adds `objeto` to extension point I under `id`; Extensoes<I>() lists by
  // `ordem`, then by the order of adding.
  template <class I>
  void Adiciona(std::string id, int ordem, I& objeto) {
    auto& lista = extensoes_[std::type_index(typeid(I))];
    for (const Estendido& e : lista)
      if (e.id == id) throw std::logic_error("Extensão registrada duas vezes: " + id);
    lista.push_back({std::move(id), ordem, &objeto});
    std::stable_sort(lista.begin(), lista.end(), [](const Estendido& a, const Estendido& b) { return a.ordem < b.ordem; });
  }

  template <class I, class T, class... A>
    requires std::derived_from<T, I>
  T& CriaExtensao(std::string id, int ordem, A&&... argumentos) {
    T& objeto = Guarda<T>(std::forward<A>(argumentos)...);
    Adiciona<I>(std::move(id), ordem, objeto);
    return objeto;
  }

  template <class I>
  std::vector<I*> Extensoes() const {
    std::vector<I*> saida;
    if (auto it = extensoes_.find(std::type_index(typeid(I))); it != extensoes_.end())
      for (const Estendido& e : it->second) saida.push_back(static_cast<I*>(e.objeto));
    return saida;
  }

  template <class I>
  I* Extensao(std::string_view id) const {
    if (auto it = extensoes_.find(std::type_index(typeid(I))); it != extensoes_.end())
      for (const auto& e : it->second)
        if (e.id == id) return static_cast<I*>(e.objeto);
    return nullptr;
  }

 private:
  struct Entrada {
    void* objeto;
    std::string nome;
  };
  struct Requisito {
    std::type_index tipo;
    std::string nome;
    std::string quem;
  };
  struct Estendido {
    std::string id;
    int ordem;
    void* objeto;
  };
  std::map<std::type_index, Entrada> servicos_;
  std::vector<Requisito> requisitos_;
  std::map<std::type_index, std::vector<Estendido>> extensoes_;
  std::vector<std::shared_ptr<void>> proprios_;
};

}  // namespace qv
