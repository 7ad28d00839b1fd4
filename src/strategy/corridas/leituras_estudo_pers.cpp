#include "strategy/corridas/leituras_estudo_pers.h"

#include <string_view>

#include "customstudy/runner/sinais_sem_tela.h"
#include "platform/aplicacao.h"
#include "studies/texto_estudo_painel.h"

namespace qv {

namespace {

// What tells a custom study's setting from the other studies'.
constexpr std::string_view kMarca = "EstPers ";

// The rule passes' calls as one bar's readings.
class LeiturasDoEstudo final : public SinalizadorEstudo {
 public:
  explicit LeiturasDoEstudo(std::vector<LeituraBarra>& saida) : saida_(saida) {}
  void Compra(int barra, double& preco) override { Poe(barra, TipoSinalBarra::Compra, preco); }
  void Venda(int barra, double& preco) override { Poe(barra, TipoSinalBarra::Venda, preco); }
  void Zera(int barra, double& preco) override { Poe(barra, TipoSinalBarra::Zera, preco); }

 private:
  void Poe(int barra, TipoSinalBarra tipo, double preco) {
    if (barra < 1 || static_cast<size_t>(barra) >= saida_.size()) return;
    LeituraBarra& l = saida_[static_cast<size_t>(barra)];
    l.marca = true;
    l.tipo = tipo;
    l.preco = preco;
  }
  std::vector<LeituraBarra>& saida_;
};

class SinaisDoEstudoPers final : public FonteLeituras {
 public:
  explicit SinaisDoEstudoPers(EstudoPersSemTela e) : e_(std::move(e)) {}
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override {
    saida.assign(static_cast<size_t>(serie.n()) + 1, LeituraBarra{});
    LeiturasDoEstudo r(saida);
    SinaisEstudoPersSemTela(e_, serie, {double(parametros[0]), double(parametros[1]), double(parametros[2]),
                                         double(parametros[3])},
                            r);
  }

 private:
  EstudoPersSemTela e_;
};

}  // namespace

std::string AjusteDoEstudoPers(const JanelaPintura& j, const std::string& estudo, int painel) {
  if (painel < 0 || painel > 3) return std::string();
  if (painel < 3) {
    // An auxiliary pane's tag is the study's bare name: its stored text
    // says whether the runner runs it.
    const LeituraEstudoPainel lido = LeEstudoPainel(
        j.config.Le(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(j.grafico.valores.janela)));
    if (!lido.estudo || !lido.estudo->personalizado) return std::string();
  } else if (estudo.rfind(": ", 0) != 0) {
    return std::string();
  }
  const std::optional<EstudoPersSemTela> e = EstudoPersDoGrafico(j, estudo, painel);
  return e ? std::string(kMarca) + TextoEstudoPersSemTela(*e) : std::string();
}

std::shared_ptr<const FonteLeituras> FonteDoEstudoPers(const std::string& ajuste) {
  if (ajuste.rfind(kMarca, 0) != 0) return nullptr;
  std::optional<EstudoPersSemTela> e = LeEstudoPersSemTela(std::string_view(ajuste).substr(kMarca.size()));
  if (!e) return nullptr;
  return std::make_shared<SinaisDoEstudoPers>(std::move(*e));
}

}  // namespace qv
