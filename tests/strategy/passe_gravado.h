#pragma once
// A painted chart's readings, recorded as its studies hand them to the
// registration, and the same readings run again through a signal pass of
// its own with nothing around it (no window, no canvas, no service): both
// must leave the same signals and state.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/parametros_estrategia.h"
#include "platform/canvas_nulo.h"
#include "strategy/registro_sinais.h"
#include "strategy/signals/lista_sinais.h"
#include "strategy/signals/passe_sinais.h"
#include "strategy/acoes_sinal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qv::teste {

// One call of a study: a reading (with the values it handed in and got
// back) or a study's own entry price.
struct LeituraGravada {
  bool entrada = false;
  TipoSinalBarra tipo = TipoSinalBarra::Zera;
  int barra = 0, painel = 0;
  bool comprado = false, vendido = false;
  int saidaStop = 0;
  double preco = 0;
  bool compradoDepois = false, vendidoDepois = false;
  int saidaStopDepois = 0;
  double precoDepois = 0;
};

class MarcacaoGravada : public MarcacaoSinais {
 public:
  mutable std::vector<LeituraGravada> leituras;

  void Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado, bool& vendido,
             int& saidaStop, double largura, double& preco) const override {
    LeituraGravada l{false, tipo, barra, painel, comprado, vendido, saidaStop, preco};
    real_.Marca(c, tipo, barra, painel, comprado, vendido, saidaStop, largura, preco);
    l.compradoDepois = comprado, l.vendidoDepois = vendido, l.saidaStopDepois = saidaStop, l.precoDepois = preco;
    leituras.push_back(l);
  }
  void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                    std::string_view legenda) const override {
    real_.DesenhaSinal(c, codigo, venda, cor, barra, ordem, legenda);
  }
  void RegistraEntrada(ContextoPintura& c, int painel, double preco) const override {
    LeituraGravada l;
    l.entrada = true, l.painel = painel, l.preco = preco;
    leituras.push_back(l);
    real_.RegistraEntrada(c, painel, preco);
  }
  void NovaPintura(ContextoPintura& c) const override { real_.NovaPintura(c); }

 private:
  EstadoAluguel aluguel_;
  MarcacaoDaEstrategia real_{aluguel_};
};

// Everything a pass leaves, as text, so that a difference shows where it is.
inline std::string DescrevePasse(const EstadoPasseSinais& e) {
  std::ostringstream o;
  o.precision(17);
  o << "sinais ";
  for (const SinalExecutado& s : e.sinais) o << ItemListaSinais(s) << "@" << s.barra << " ";
  o << "\nmarcadores ";
  for (const MarcadorSinal& m : e.marcadores)
    o << m.codigo << (m.venda ? "V" : "C") << m.cor << "@" << m.barra << (m.ordem ? "o" : "") << m.legenda << " ";
  for (size_t p = 0; p < 4; ++p) {
    o << "\ntipos" << p << " ";
    for (uint8_t t : e.TipoSinal[p]) o << int(t);
  }
  o << "\ntravas ";
  for (int t : e.TravaDia) o << t << ",";
  o << "\nresultados ";
  for (double r : e.ResultadoDia) o << r << ",";
  o << "\noperacoes ";
  for (int n : e.ContaOperDia) o << n << ",";
  o << "\nprecos ";
  for (double p : e.PrecoSinal) o << p << ",";
  o << "\ncores ";
  for (CorPainel c : e.corAnterior) o << int(c) << ",";
  o << "\nentradas ";
  for (double p : e.PrecoEntradaPainel) o << p << ",";
  o << "\nult " << e.UltPrecoCompra << "/" << e.UltPrecoVenda << " barraEntrada " << e.BarraEntrada << " tratadas "
    << e.CompraTratada << e.VendaTratada << " i " << e.i;
  return o.str();
}

// Runs the recorded readings through a pass of its own over the window's
// series and strategy, and compares it with the painted pass.
inline void ComparaComPasseSemJanela(JanelaPintura& j, const std::vector<LeituraGravada>& leituras) {
  const EstadoPasseSinais* pintado = EstadoDoPasse(j.partes);
  ASSERT_TRUE(pintado) << "the paint registered nothing";
  CanvasNulo nulo;
  ContextoPintura c(j, nulo);
  const SeriePasse serie = PreparaSeriePasse(j.grafico.serie, SessaoDaJanela(c));
  const ConfiguracaoPasse cfg = ConfiguracaoDaJanela(c);
  ServicoPasseSinais nada;
  EstadoPasseSinais estado;
  PasseSinais passe(serie, cfg, nada, estado);
  for (const LeituraGravada& l : leituras) {
    if (l.entrada) {
      estado.PrecoEntradaPainel[static_cast<size_t>(l.painel)] = l.preco;
      continue;
    }
    bool comprado = l.comprado, vendido = l.vendido, stop = l.saidaStop != 0;
    double preco = l.preco;
    passe.Marca(l.tipo, l.barra, l.painel, comprado, vendido, stop, preco);
    EXPECT_EQ(comprado, l.compradoDepois) << "bar " << l.barra;
    EXPECT_EQ(vendido, l.vendidoDepois) << "bar " << l.barra;
    EXPECT_EQ(stop, l.saidaStopDepois != 0) << "bar " << l.barra;
    EXPECT_EQ(preco, l.precoDepois) << "bar " << l.barra;
  }
  EXPECT_EQ(DescrevePasse(estado), DescrevePasse(*pintado));
  EXPECT_EQ(TextoListaSinais(estado.sinais), ListaSinaisDe(j.partes));
}

}  // namespace qv::teste
