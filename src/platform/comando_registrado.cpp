/*
 * Keeps plain functions as named commands in a Registro: registering wraps the function in a
 * ComandoRegistrado extension, and running looks it up by id and calls it. Both ways of
 * registering end in RegistraComandoComTexto, so the registry holds one kind of object.
 */
#include "platform/comando_registrado.h"

#include <utility>

namespace qv {

namespace {

class ComandoDeFuncao : public ComandoRegistrado {
 public:
  ComandoDeFuncao(std::string id, std::function<void(int, std::string_view)> acao)
      : id_(std::move(id)), acao_(std::move(acao)) {}
  const std::string& Id() const override { return id_; }
  void Executa(int Index, std::string_view texto) override { acao_(Index, texto); }

 private:
  std::string id_;
  std::function<void(int, std::string_view)> acao_;
};

}  // namespace

void RegistraComandoComTexto(Registro& r, std::string id, std::function<void(int Index, std::string_view texto)> acao) {
  // Copied first because id is needed twice, as the registry's key and as the command's own Id(),
  // and is moved below.
  std::string chave = id;
  r.CriaExtensao<ComandoRegistrado, ComandoDeFuncao>(std::move(chave), 0, std::move(id), std::move(acao));
}

void RegistraComando(Registro& r, std::string id, std::function<void(int Index)> acao) {
  // The adapter drops the text, so such a command ignores whatever ExecutaComando hands beside the
  // index.
  RegistraComandoComTexto(r, std::move(id), [acao = std::move(acao)](int Index, std::string_view) { acao(Index); });
}

ComandoRegistrado* ComandoDe(const Registro& r, std::string_view id) { return r.Extensao<ComandoRegistrado>(id); }

bool ExecutaComando(const Registro& r, std::string_view id, int Index, std::string_view texto) {
  ComandoRegistrado* c = ComandoDe(r, id);
  if (c) c->Executa(Index, texto);
  // Tells only whether the command was found, not how its action went.
  return c != nullptr;
}

}  // namespace qv
