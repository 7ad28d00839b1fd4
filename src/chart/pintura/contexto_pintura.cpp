/*
 * Ties one paint to its window and fills in what the window leaves unset. The context refers to
 * the window's own view, so a painter's change to it outlasts the paint. A null session or action
 * queue throws during construction, before anything is drawn. Settings go through the configured
 * functions, else to the process's store.
 */
#include "chart/pintura/contexto_pintura.h"

#include "platform/armazem_config.h"
#include "platform/relogio.h"

#include <stdexcept>
#include <string>

namespace qv {

namespace {

class SemJanela : public ServicosPintura {
 public:
  void PosicionaControles(ContextoPintura&) const override {}
  void ConSup(ContextoPintura&) const override {}
  void FechaSup(ContextoPintura&) const override {}
  void EscreveLegendas(ContextoPintura&) const override {}
  void AtualizaCotacao() const override {}
};

// What builds the window hands it the program's services; a paint without
// one is a fault of that wiring.
template <class T>
T& ServicoDaPintura(T* servico, const char* nome) {
  if (!servico) throw std::logic_error(std::string("Pintura sem o serviço ") + nome);
  return *servico;
}

}  // namespace

const ServicosPintura& PinturaSemJanela() {
  // Built on the first call and kept until the program ends, so windows can hold its address; it
  // has no state, so one instance serves them all.
  static const SemJanela servicos{};
  return servicos;
}

std::string ConfigPintura::Le(std::string_view app, std::string_view secao, std::string_view chave) const {
  if (le) return le(app, secao, chave);
  return LeConfig(app, secao, chave);
}

bool ConfigPintura::Grava(std::string_view app, std::string_view secao, std::string_view chave,
                          std::string_view valor) const {
  // An equal value counts as success without a write; the comparison uses Le, so a custom reader
  // also decides what gets written.
  if (Le(app, secao, chave) == valor) return true;
  return GravaSemComparar(app, secao, chave, valor);
}

bool ConfigPintura::GravaSemComparar(std::string_view app, std::string_view secao, std::string_view chave,
                                     std::string_view valor) const {
  if (grava) return grava(app, secao, chave, valor);
  return GravaConfig(app, secao, chave, valor);
}

ContextoPintura::ContextoPintura(JanelaPintura& janela, Canvas& canvas)
    : j(janela),
      P(canvas),
      relogio(*janela.relogio),
      visao(janela.grafico.visao),
      serie(janela.grafico.serie),
      sessao(ServicoDaPintura(janela.sessao, "de sessão")),
      acoes(ServicoDaPintura(janela.acoes, "de ações")) {}

}  // namespace qv
