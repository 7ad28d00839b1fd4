#include "platform/dialogos.h"

#include <algorithm>
#include <atomic>

#include "platform/dialogos_qt.h"

namespace qv {
namespace {

std::atomic<Dialogos*> instalados{nullptr};

Dialogos& Padrao() {
  static DialogosQt qt;
  return qt;
}

}  // namespace

Dialogos& DialogosAtuais() {
  Dialogos* d = instalados.load(std::memory_order_acquire);
  return d ? *d : Padrao();
}

void DefineDialogos(Dialogos* dialogos) { instalados.store(dialogos, std::memory_order_release); }

namespace {

class Repasse final : public Dialogos {
 public:
  RespostaMsg Mensagem(std::string_view texto, std::string_view titulo, BotoesMsg botoes, IconeMsg icone,
                       int botaoPadrao) override {
    return DialogosAtuais().Mensagem(texto, titulo, botoes, icone, botaoPadrao);
  }
  std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                     std::string_view padrao) override {
    return DialogosAtuais().Entrada(pergunta, titulo, padrao);
  }
  std::string AbreArquivo(std::string_view titulo, std::string_view filtro, std::string_view pasta) override {
    return DialogosAtuais().AbreArquivo(titulo, filtro, pasta);
  }
  std::string SalvaArquivo(std::string_view titulo, std::string_view filtro, std::string_view pasta,
                           std::string_view nomeSugerido) override {
    return DialogosAtuais().SalvaArquivo(titulo, filtro, pasta, nomeSugerido);
  }
};

}  // namespace

Dialogos& DialogosEmUso() {
  static Repasse repasse;
  return repasse;
}

DialogosInstalados::DialogosInstalados(Dialogos& dialogos)
    : anterior_(instalados.exchange(&dialogos, std::memory_order_acq_rel)) {}

DialogosInstalados::~DialogosInstalados() { DefineDialogos(anterior_); }

std::vector<RespostaMsg> RespostasDoConjunto(BotoesMsg botoes) {
  using R = RespostaMsg;
  switch (botoes) {
    case BotoesMsg::Ok: return {R::Ok};
    case BotoesMsg::OkCancelar: return {R::Ok, R::Cancelar};
    case BotoesMsg::AbortarRepetirIgnorar: return {R::Abortar, R::Repetir, R::Ignorar};
    case BotoesMsg::SimNaoCancelar: return {R::Sim, R::Nao, R::Cancelar};
    case BotoesMsg::SimNao: return {R::Sim, R::Nao};
    case BotoesMsg::RepetirCancelar: return {R::Repetir, R::Cancelar};
  }
  return {R::Ok};
}

RespostaMsg RespostaDeDesistencia(BotoesMsg botoes) {
  const auto r = RespostasDoConjunto(botoes);
  for (RespostaMsg preferida : {RespostaMsg::Cancelar, RespostaMsg::Nao, RespostaMsg::Abortar})
    if (std::find(r.begin(), r.end(), preferida) != r.end()) return preferida;
  return RespostaMsg::Ok;
}

}  // namespace qv
