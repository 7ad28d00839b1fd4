#include "chart/carga/sinais_janela.h"

#include "common/email_alerta.h"
#include "common/shell.h"
#include "common/som.h"

namespace qv {

namespace {

// The last item of the signal list: its kind ("Comp"/"Vend") and bar date.
bool UltimoSinal(std::string_view lista, std::string& tipo, std::string& data) {
  while (!lista.empty() && lista.back() == '_') lista.remove_suffix(1);
  if (lista.empty()) return false;
  const size_t sep = lista.rfind('_');
  std::string_view item = sep == std::string_view::npos ? lista : lista.substr(sep + 1);
  const size_t traco1 = item.find('-');
  const size_t traco2 = item.rfind('-');
  if (traco1 == std::string_view::npos) return false;
  tipo = std::string(item.substr(0, traco1));
  data = traco2 > traco1 ? std::string(item.substr(traco1 + 1, traco2 - traco1 - 1))
                         : std::string(item.substr(traco1 + 1));
  return true;
}

}  // namespace

char GuardasSinal::SentidoEnviado(int k) const {
  return k >= 0 && static_cast<size_t>(k) < sentidos_.size() ? sentidos_[static_cast<size_t>(k)] : 0;
}

void GuardasSinal::DefineSentidoEnviado(int k, char lado) {
  if (k < 0) return;
  if (static_cast<size_t>(k) >= sentidos_.size()) sentidos_.resize(static_cast<size_t>(k) + 1, 0);
  sentidos_[static_cast<size_t>(k)] = lado;
}

void GuardasSinal::ZeraNaCarga() {
  AlDispC = AlDispV = EmailDispC = EmailDispV = 0;
  sentidos_.clear();
  armaDepoisDaCarga_ = true;
}

void GuardasSinal::ArmaDepoisDaCarga(int n) {
  if (!armaDepoisDaCarga_ || n <= 0) return;
  AlDispC = AlDispV = EmailDispC = EmailDispV = n;
  armaDepoisDaCarga_ = false;
}

void ProgramaDoSinal::EnviaOrdemRobo(bool /*compra*/, int /*barra*/) {}

std::string ProgramaDoSinal::DescreveEstrategia(int /*janela*/, bool /*curta*/) { return {}; }

ResultadoAcao ProgramaDoSinal::IniciaEmail(const std::string& linha, const ConfigSmtp& smtp) {
  const std::optional<MensagemEmail> m = MensagemDaLinha(linha);
  if (!m) return {false, "linha de alerta ilegível"};
  const ResultadoSmtp r = EnviaEmailSmtp(smtp, *m, 30000);
  return {r.ok, r.erro};
}

DesfechoEnvio ProgramaDoSinal::TentaRoteador(const std::string& /*texto*/, bool /*ordem*/) {
  return DesfechoEnvio::Ausente;
}

void ProgramaDoSinal::RoteadorAusente() {}

void ProgramaDoSinal::RoteadorNaoConfirmou() {}

bool ProgramaDoSinal::MostraArquivo(const std::string& caminho) { return AbreArquivo(caminho, 1); }

ResultadoAcao ProgramaDoSinal::TocaSom(const std::string& nome) {
  const SomTocado r = qv::TocaSom(nome, janela1_);
  return {r.resultado == ResultadoSom::Tocado || r.resultado == ResultadoSom::AbertoNoNavegador, r.aviso};
}

void EnfileiraSom(const std::string& nome, ServicoAcoes& acoes, ProgramaDoSinal& programa) {
  if (nome.empty()) return;
  acoes.Enfileira("som", nome, [nome, &programa] { return programa.TocaSom(nome); });
}

bool ChecaAlarmeNovaBarra(int& barra, const SerieBarras& serie, const ValoresEstrategia& e, int nBarras) {
  const int n = nBarras > 0 ? nBarras : serie.n();
  if (barra == 0) barra = n;
  if (barra < n - 2 || !e.AlarmeNewBar) return false;
  if (e.ListaSinais.empty()) return true;
  std::string tipo, data;
  // A list whose last item cannot be read holds nothing the rule can go by.
  if (!UltimoSinal(e.ListaSinais, tipo, data)) return false;
  return RegraNovaBarra(tipo == (e.CV == 0 ? "Comp" : "Vend"), data == serie.Data(n), e.AlarmeNewBarEntr);
}

bool RegraNovaBarra(bool entrada, bool naBarraNova, bool AlarmeNewBarEntr) {
  if (!naBarraNova) return entrada ? !AlarmeNewBarEntr : true;
  return entrada && AlarmeNewBarEntr;
}

}  // namespace qv
