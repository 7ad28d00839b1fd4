/*
 * Keeps the automatic analysis' Fibonacci object, its mirror and its fan in lists of their own.
 * The Fibonacci record is written here directly, while mirror and fan run the Draw menu's commands
 * through a short-lived JanelaDesenho with a silent environment. indFibo_ ties the two halves
 * together: it holds the slot of the current object, 0 for none, and is copied into the tool state
 * before each command.
 */
#include "drawing/camada_analise.h"

#include "chart/pintura/contexto_pintura.h"
#include "chart/carga/valores_grafico.h"
#include "drawing/comandos_desenho.h"
#include "drawing/lista_objetos.h"
#include "drawing/registro_objeto.h"

namespace qv {

namespace {

// The Draw menu's commands ask and tell the user things and rescale the
// chart; over the analysis' layer, inside a paint, none of that applies.
class AmbienteCalado : public AmbienteDesenho {
 public:
  bool Pergunta(const std::string&, const std::string&, bool) override { return false; }
  void Mensagem(const std::string&, const std::string&, bool) override {}
  void MarcarRetas() override {}
  void MaxMin(int, int) override {}
  void ReiniciaEscala() override {}
  void AplicaZoom() override {}
  double PrecoTopo() override { return 0; }
  double PrecoBase() override { return 0; }
  void AbreEditor(JanelaDesenho&) override {}
  void EscondeGuias() override {}
  void Resumo() override {}
  void Ranking(int) override {}
  void CoresDeFundo() override {}
  void CoresFibo() override {}
  void DesligaAutoAnalise() override {}
};

}  // namespace

// Built anew for each command, so the commands see the current slot. amb stands before j because j
// is initialised with it.
struct CamadaAnalise::Comandos {
  AmbienteCalado amb;
  JanelaDesenho j;
  explicit Comandos(CamadaAnalise& c) : j{c.objetos_, c.f_, c.marcas_, amb} {
    // No symbol: the commands write nothing to the store of drawings.
    j.simbolo.clear();
    j.janela = c.forma_.janela;
    j.periodo = c.forma_.periodo;
    j.fundoPreto = c.forma_.fundoPreto;
    j.chkLogTag = c.forma_.chkLogTag;
    c.f_.IndFibo = c.indFibo_;
  }
};

CamadaAnalise::CamadaAnalise(ListasObjetos& objetos, FormaCamadaAnalise forma)
    : objetos_(objetos), forma_(std::move(forma)) {
  // Lists that already hold records are taken over: the last filled slot becomes the current
  // object. Slot 0 is skipped, since index 0 stands for no object.
  for (size_t k = 1; k < objetos_.fibo.size(); ++k)
    if (!objetos_.fibo[k].empty()) indFibo_ = static_cast<int>(k);
}

CamadaAnalise::~CamadaAnalise() = default;

void CamadaAnalise::Limpa() {
  objetos_.retas = ListaVazia();
  objetos_.fibo = ListaVazia();
  objetos_.texto = ListaVazia();
  objetos_.ult = {"_"};
  objetos_.ultN = 0;
  indFibo_ = 0;
}

void CamadaAnalise::SubstituiFibo(const PivoAuto& inicio, const PivoAuto& fim) {
  RegistroObjeto r;
  r.tipo = TipoObjeto::Fibo;
  r.marcaLog = forma_.log ? '1' : '0';
  r.painel = '0';
  r.rotulo = SiglaPeriodo(forma_.periodo);
  // On the log scale a record holds the prices' scale values.
  auto preco = [&](double p) { return forma_.log ? LogEscala(p, forma_.chkLogTag) : p; };
  r.a = {0, inicio.data, preco(inicio.preco)};
  r.b = {0, fim.data, preco(fim.preco)};
  objetos_.fibo = ListaVazia();
  objetos_.fibo[1] = EscreveRegistro(r);
  indFibo_ = 1;
  if (objetos_.ult.empty()) objetos_.ult.push_back("_");
  // An empty last entry is dropped so the new name follows the previous one directly. After Limpa
  // the order {"_"} becomes "_" plus the Fibo entry, and ultN is 1.
  if (objetos_.ult.size() > 1 && objetos_.ult.back().empty()) objetos_.ult.pop_back();
  objetos_.ult.push_back("Fibo" + ZerosEsquerda(indFibo_));
  objetos_.ultN = static_cast<int>(objetos_.ult.size()) - 1;
}

void CamadaAnalise::Espelha(bool alemDoSegundo) {
  if (indFibo_ < 1) return;
  Comandos cmd(*this);
  // Both mirror marks off first, so the command switches its mirror on.
  f_.espelhoCima = f_.espelhoBaixo = false;
  // The -1 keeps the command from resetting and refitting the price scale.
  if (alemDoSegundo) mnuFiboCima(cmd.j, -1);
  else mnuFiboBaixo(cmd.j, -1);
}

void CamadaAnalise::Leque(bool seis) {
  if (indFibo_ < 1) return;
  Comandos cmd(*this);
  FiboFan(cmd.j, indFibo_, -1, seis);
}

void CamadaAnalise::ApagaFibo() {
  // Fan rays lie in the trend line list, so they stay until Limpa.
  objetos_.fibo = ListaVazia();
  indFibo_ = 0;
}

bool CamadaAnalise::TemFibo() const { return indFibo_ > 0; }

std::unique_ptr<CamadaFiboAuto> FabricaCamadaDesenhos::Camada(ContextoPintura& c) {
  FormaCamadaAnalise forma;
  forma.periodo = std::string(TextoPeriodo(c.j.grafico.valores.periodo));
  forma.log = c.escalaLog;
  forma.chkLogTag = c.chkLogTag;
  forma.fundoPreto = c.zqBlack() != 0;
  forma.janela = c.j.grafico.valores.janela;
  return std::make_unique<CamadaAnalise>(c.j.grafico.objetosAnalise, forma);
}

}  // namespace qv
