#include "studies/auto_figuras_janela.h"

#include "chart/paint/contexto_pintura.h"
#include "chart/paint/execucao_nova_barra.h"
#include "chart/paint/sinais_estrategia.h"
#include "platform/aplicacao.h"

#include <ctime>

namespace qv {

namespace {

std::string Hoje() {
  const std::time_t agora = std::time(nullptr);
  std::tm t{};
  localtime_r(&agora, &t);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return buf;
}

// The registrations of the fourth strategy slot, as the chart's strategy
// keeps them.
class RegistroDaPintura : public RegistroSinaisTriangulo {
 public:
  explicit RegistroDaPintura(ContextoPintura& c) : c_(c) {}
  void Compra(int barra, bool& comprado, bool& vendido, double preco) override {
    MarcaSinalCompra(c_, barra, 3, comprado, vendido, c_.j.sinais.estadoSinal, c_.W, preco);
  }
  void Venda(int barra, bool& comprado, bool& vendido, double preco) override {
    MarcaSinalVenda(c_, barra, 3, comprado, vendido, c_.j.sinais.estadoSinal, c_.W, preco);
  }
  void Zera(int barra, bool& comprado, bool& vendido) override {
    double preco = 0;
    MarcaSinalZera(c_, barra, 3, comprado, vendido, c_.j.sinais.estadoSinal, c_.W, preco);
  }

 private:
  ContextoPintura& c_;
};

}  // namespace

bool CodigoNaLista(std::string_view codigo, std::string_view lista) {
  if (codigo.empty()) return false;
  size_t i = 0;
  while (i <= lista.size()) {
    size_t fim = lista.find(';', i);
    if (fim == std::string_view::npos) fim = lista.size();
    std::string_view item = lista.substr(i, fim - i);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item == codigo) return true;
    i = fim + 1;
  }
  return false;
}

QuadroFiguras QuadroDaPintura(const ContextoPintura& c) {
  QuadroFiguras q;
  q.serie = &c.serie;
  q.Co = c.visao.Co;
  q.Dias = c.visao.Dias;
  q.escala = c.Escala();
  q.zqBlack = c.zqBlack();
  q.simbolo = c.j.grafico.tagTicker;
  return q;
}

void FigurasDaJanela::Inicio(ContextoPintura& c, const std::string& ConfigAnal) {
  configAnal_ = ConfigAnal;
  camada_ = fabrica_.Camada(c);
  gravacoes_.clear();
  const bool fibonacci = ConfigAnal.size() > 1 && ConfigAnal.substr(1, 3) != "000";
  if (fibonacci && camada_) camada_->Limpa();
}

bool FigurasDaJanela::Fibo(ContextoPintura& c, const std::string& seq, const PivoAuto& inicio, const PivoAuto& fim) {
  if (!camada_) return false;
  QuadroFiboAuto q;
  q.ligada = c.j.menus.mnuEstudos[0];
  q.ConfigAnal = configAnal_;
  q.escala = c.Escala();
  q.fechamentoUltimo = c.n() > 0 ? c.serie.Fech(c.n()) : 0;
  return FiboAutomatico(*camada_, q, seq, inicio, fim);
}

void FigurasDaJanela::FimFibonacci(ContextoPintura& c) {
  if (!camada_) return;
  const std::string& o = configAnal_;
  if (o.size() < 4 || o.substr(1, 3) == "000") return;
  if (o[1] == '0') {
    camada_->ApagaFibo();
    return;
  }
  const std::string percs = c.j.config.Le(kAplicacao, "FiboPercs", std::to_string(c.sessao.NumJanela) + "-1");
  if (percs == "1" && camada_->TemFibo() && o[3] == '1') camada_->Leque(true);
}

void FigurasDaJanela::OCO(ContextoPintura& c, const std::string& seq, const std::array<PivoFigura, 5>& pivos,
                          int prazo) {
  TracaOCO(c.P, QuadroDaPintura(c), seq, pivos, prazo);
}

void FigurasDaJanela::Triangulo(ContextoPintura& c, const std::string& seq, const std::array<PivoFigura, 4>& pivos,
                                std::string& marcaFigura, int prazo, int barraAtual) {
  const QuadroFiguras q = QuadroDaPintura(c);
  const bool analista = CodigoNaLista(c.sessao.Log_Codigo, c.j.config.Le(kAplicacao, "Codigos", "Analistas"));
  const bool strat = c.j.Strat || c.j.estrategia.Strat;
  const bool negocia = analista && strat && estrategiaUsaTriangulos;
  const FaixaTriangulo faixa = FaixaDoTriangulo(q, negocia);
  const std::optional<FiguraTriangulo> f = FiguraDoTriangulo(q, faixa, seq, pivos);
  if (!f) return;
  const std::string marca = MarcaDoApice(q, *f);
  if (!marca.empty()) marcaFigura = marca;
  if (negocia && c.sessao.ModoTeste != "Teste") {
    QuadroSinaisTriangulo qs;
    qs.serie = &c.serie;
    qs.CV = c.j.estrategia.CV;
    RegistroDaPintura r(c);
    const std::string secao = c.j.grafico.tagTicker + "." + c.j.grafico.valores.intervalo;
    for (const SaidaTriangulo& s : SinaisTriangulo(*f, barraAtual, qs, r))
      gravacoes_.emplace_back(s.deComprado ? "TriSaidaBaixa" : "TriSaidaAlta", secao, std::to_string(s.barra), "1");
  }
  const std::string estilo = c.j.config.Le(kAplicacao, "AutoAnal_TRI", std::to_string(c.j.grafico.valores.janela));
  const std::array<NivelTriangulo, 2> niveis =
      DesenhaTriangulo(c.P, q, faixa, *f, prazo, estilo == "1" || estilo == "2", estilo == "2");
  const std::vector<std::string> equipe = CodigosEquipe(c.j.config);
  if (!equipe.empty() && c.sessao.Log_Codigo == equipe.front()) {
    for (const NivelTriangulo& n : niveis)
      gravacoes_.emplace_back("DeZoz", Hoje(), n.chave,
                              c.j.grafico.tagTicker + ":" + std::to_string(c.sessao.NumJanela) + "-" + n.rotulo);
  }
}

void FigurasDaJanela::Fim(ContextoPintura& c) {
  camada_.reset();
  if (gravacoes_.empty()) return;
  auto gravacoes = std::move(gravacoes_);
  gravacoes_.clear();
  c.acoes.Enfileira("config", "níveis e saídas da análise automática",
                    [config = c.j.config, gravacoes = std::move(gravacoes)] {
                      for (const auto& [app, secao, chave, valor] : gravacoes) config.Grava(app, secao, chave, valor);
                      return ResultadoAcao{true, ""};
                    });
}

}  // namespace qv
