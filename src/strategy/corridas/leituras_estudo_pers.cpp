/*
 * Writes a chart's custom study as a marked text setting, and builds from such a text a source of
 * bar readings. The source runs the study through SinaisEstudoPersSemTela, which hands its calls
 * to one of two sinks: one stores kind and price, the other a single kind byte. Which one applies
 * is settled when the source is built, from whether the study's arrow is 0 throughout. Both sinks
 * write into a list the source has already sized to one slot per bar plus slot 0.
 */
#include "strategy/corridas/leituras_estudo_pers.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "customstudy/runner/sinais_sem_tela.h"
#include "platform/aplicacao.h"
#include "studies/texto_estudo_painel.h"

namespace qv {

namespace {

// What tells a custom study's setting from the other studies'.
constexpr std::string_view kMarca = "EstPers ";

// A call's kind as the pass's.
TipoSinalBarra TipoDaChamada(ChamadaSinal c) {
  switch (c) {
    case ChamadaSinal::Compra: return TipoSinalBarra::Compra;
    case ChamadaSinal::Venda: return TipoSinalBarra::Venda;
    // Flat shares the return below the switch, so a value outside the three kinds also reads as
    // flat.
    case ChamadaSinal::Zera: break;
  }
  return TipoSinalBarra::Zera;
}

// The rule passes' calls as one bar's readings.
class LeiturasDoEstudo final : public SinalizadorEstudo {
 public:
  explicit LeiturasDoEstudo(std::vector<LeituraBarra>& saida) : saida_(saida) {}
  void Compra(int barra, double& preco) override { Poe(barra, TipoSinalBarra::Compra, preco); }
  void Venda(int barra, double& preco) override { Poe(barra, TipoSinalBarra::Venda, preco); }
  void Zera(int barra, double& preco) override { Poe(barra, TipoSinalBarra::Zera, preco); }
  void Barras(int de, const ChamadaSinal* chamadas, double* precos, size_t m) override {
    for (size_t k = 0; k < m; ++k) Poe(de + static_cast<int>(k), TipoDaChamada(chamadas[k]), precos[k]);
  }

 private:
  void Poe(int barra, TipoSinalBarra tipo, double preco) {
    // Slot 0 belongs to no bar: with 3 bars the list holds 4 entries and only calls for bars 1 to
    // 3 are kept. A later call on the same bar replaces the earlier one.
    if (barra < 1 || static_cast<size_t>(barra) >= saida_.size()) return;
    LeituraBarra& l = saida_[static_cast<size_t>(barra)];
    l.marca = true;
    l.tipo = tipo;
    l.preco = preco;
  }
  std::vector<LeituraBarra>& saida_;
};

// The same one byte a bar, for a study whose calls carry no price.
class TiposDoEstudo final : public SinalizadorEstudo {
 public:
  explicit TiposDoEstudo(std::vector<uint8_t>& saida) : saida_(saida) {}
  void Compra(int barra, double&) override { Poe(barra, TipoSinalBarra::Compra); }
  void Venda(int barra, double&) override { Poe(barra, TipoSinalBarra::Venda); }
  void Zera(int barra, double&) override { Poe(barra, TipoSinalBarra::Zera); }
  void Barras(int de, const ChamadaSinal* chamadas, double*, size_t m) override {
    uint8_t* l = saida_.data();
    const int tamanho = static_cast<int>(saida_.size());
    // A call's number is its kind's, in one byte: the calls are the bytes.
    static_assert(sizeof(ChamadaSinal) == 1);
    static_assert(static_cast<int>(TipoSinalBarra::Compra) == static_cast<int>(ChamadaSinal::Compra) &&
                  static_cast<int>(TipoSinalBarra::Venda) == static_cast<int>(ChamadaSinal::Venda) &&
                  static_cast<int>(TipoSinalBarra::Zera) == static_cast<int>(ChamadaSinal::Zera));
    // Clips the block to the bars that have a slot. With de = -1, m = 5 and 4 slots, the block
    // covers bars -1 to 3, so bars 1 to 3 are copied, starting at chamadas[2]. An empty block
    // gives ultima below primeira and copies nothing.
    const int primeira = std::max(de, 1);
    const int ultima = std::min(de + static_cast<int>(m) - 1, tamanho - 1);
    if (primeira <= ultima)
      std::memcpy(l + primeira, chamadas + (primeira - de), static_cast<size_t>(ultima - primeira + 1));
  }
  // True because no method of this sink reads the price it is handed.
  bool SemPrecos() const override { return true; }

 private:
  void Poe(int barra, TipoSinalBarra tipo) {
    if (barra < 1 || static_cast<size_t>(barra) >= saida_.size()) return;
    saida_[static_cast<size_t>(barra)] = static_cast<uint8_t>(tipo);
  }
  std::vector<uint8_t>& saida_;
};

class SinaisDoEstudoPers final : public FonteLeituras {
 public:
  // SemFlecha reads e_, not the moved-from e. This relies on e_ being declared before semPreco_,
  // since members are initialised in declaration order.
  explicit SinaisDoEstudoPers(EstudoPersSemTela e) : e_(std::move(e)), semPreco_(SemFlecha(e_)) {}
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override {
    saida.assign(static_cast<size_t>(serie.n()) + 1, LeituraBarra{});
    // The sink keeps a reference and never grows the list, so the sizing must come first. Bars
    // without a call keep the default reading.
    LeiturasDoEstudo r(saida);
    SinaisEstudoPersSemTela(e_, serie, Variaveis(parametros), r);
  }
  bool LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                        std::vector<uint8_t>& saida, SeriesPartilhadas&) const override {
    // Declines before touching saida when the calls carry prices, which one byte a bar could not
    // hold.
    if (!semPreco_) return false;
    saida.assign(static_cast<size_t>(std::max(serie.n(), 0)) + 1, kSemLeitura);
    TiposDoEstudo r(saida);
    SinaisEstudoPersSemTela(e_, serie, Variaveis(parametros), r);
    return true;
  }

 private:
  static std::array<double, 4> Variaveis(const std::array<int16_t, 4>& p) {
    return {double(p[0]), double(p[1]), double(p[2]), double(p[3])};
  }
  EstudoPersSemTela e_;
  bool semPreco_;  // the arrow value, each call's price, is 0 at every bar
};

}  // namespace

std::string AjusteDoEstudoPers(const JanelaPintura& j, const std::string& estudo, int painel) {
  // Panes 0 to 2 are the auxiliary ones and 3 is the price pane.
  if (painel < 0 || painel > 3) return std::string();
  if (painel < 3) {
    // An auxiliary pane's tag is the study's bare name: its stored text
    // says whether the runner runs it.
    const LeituraEstudoPainel lido = LeEstudoPainel(
        j.config.Le(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(j.grafico.valores.janela)));
    if (!lido.estudo || !lido.estudo->personalizado) return std::string();
  } else if (estudo.rfind(": ", 0) != 0) {
    // Searching back from position 0 tests only the start of the name.
    return std::string();
  }
  const std::optional<EstudoPersSemTela> e = EstudoPersDoGrafico(j, estudo, painel);
  // The mark put in front here is what FonteDoEstudoPers checks and strips, so both must use the
  // same one.
  return e ? std::string(kMarca) + TextoEstudoPersSemTela(*e) : std::string();
}

std::shared_ptr<const FonteLeituras> FonteDoEstudoPers(const std::string& ajuste) {
  if (ajuste.rfind(kMarca, 0) != 0) return nullptr;
  std::optional<EstudoPersSemTela> e = LeEstudoPersSemTela(std::string_view(ajuste).substr(kMarca.size()));
  if (!e) return nullptr;
  return std::make_shared<SinaisDoEstudoPers>(std::move(*e));
}

}  // namespace qv
