#include "agent/acesso_agente.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <vector>

#include "agent/atualiza_programa_agente.h"
#include "agent/atualizacao_cotacoes.h"
#include "agent/busca_agente.h"
#include "agent/eventos_agente.h"
#include "agent/lista_liberacao.h"
#include "agent/relatorios_agente.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "common/arquivo_texto.h"
#include "agent/codifica_agente.h"

namespace qv {
namespace {

bool TemLinha(std::string_view t, std::string_view inicio) {
  if (t.substr(0, inicio.size()) == inicio) return true;
  for (size_t p = t.find("\n"); p != std::string_view::npos; p = t.find('\n', p + 1))
    if (t.substr(p + 1, inicio.size()) == inicio) return true;
  return false;
}

bool Partes(std::string_view v, std::vector<long>& partes) {
  partes.clear();
  if (v.empty() || v.size() > 32) return false;
  long atual = -1;
  for (char c : v) {
    if (c == '.') {
      if (atual < 0) return false;
      partes.push_back(atual);
      atual = -1;
    } else if (c >= '0' && c <= '9') {
      atual = (atual < 0 ? 0 : atual) * 10 + (c - '0');
      if (atual > 1000000) return false;
    } else {
      return false;
    }
  }
  if (atual < 0) return false;
  partes.push_back(atual);
  return true;
}

}  // namespace

RespostaAcessoAgente LeRespostaAcessoAgente(std::string_view resposta) {
  RespostaAcessoAgente r;
  if (resposta.size() > kMaxRespostaAcessoAgente || !TemLinha(resposta, "V=")) return r;
  const std::string t = std::string(resposta) + "\r\n";
  r.valida = true;
  r.versao = PegaValor(t, "V=", "\r\n");
  r.pegaCPF = PegaValor(t, "PegaCPF=", "\r\n") == "1";
  r.satad = PegaValor(t, "Satad=", "\r\n") + kFimItemLiberacao;
  r.eventos = PegaValor(t, "Cotad=", "\r\n") + kFimItemLiberacao;
  r.sql = PegaValor(t, "SQL=", "\r\n") + kFimItemLiberacao;
  r.nome = PegaValor(t, "Nome=", "\r\n");
  return r;
}

std::string UrlAcessoAgente(const std::string& site, const std::string& carimbo, const std::string& cpf,
                            const std::string& relatorio) {
  const bool protegido = site.rfind("https://", 0) == 0;
  return site + "/cotacoes/acc7.asp?Cotad=" + CodificaValorAgente(carimbo) + "&T=Acesso&C=" +
         (protegido ? CodificaValorAgente(cpf) : std::string()) + "&Cr=" + CodificaValorAgente(relatorio);
}

std::string EscolheSiteServico(WebAgente& web, const std::string& siteServico, const std::string& sitePublico) {
  std::string r = web.Pagina(siteServico + "/https.zip").value_or("");
  while (!r.empty() && (r.back() == '\r' || r.back() == '\n' || r.back() == ' ' || r.back() == '/')) r.pop_back();
  const bool usavel = (r.rfind("http://", 0) == 0 || r.rfind("https://", 0) == 0) && r.size() < 256 &&
                      r.find_first_of(" \r\n\t\"<>") == std::string::npos;
  return usavel ? r : sitePublico;
}

bool VersaoMaisNova(std::string_view instalada, std::string_view servico) {
  std::vector<long> a, b;
  if (!Partes(instalada, a) || !Partes(servico, b)) return false;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y;
  }
  return false;
}

namespace {

constexpr uint64_t kMaxSons = 64ull << 20;

// Any wave file in the folder (the name's case does not matter).
bool TemSom(const std::string& pasta) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
    std::string n = e.path().filename().string();
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() > 4 && n.substr(n.size() - 4) == ".wav" && e.is_regular_file(ec)) return true;
  }
  return false;
}

void BaixaSons(WebAgente& web, AmbienteAgente& amb, const std::string& sitePublico, const std::string& privada) {
  const std::string sons = CaminhoPrograma("Sons");
  ::mkdir(sons.c_str(), 0777);
  if (TemSom(sons)) return;
  std::vector<std::string> membros;
  const ArquivoAgente a = BaixaMembrosAgente(web, sitePublico + "/cotacoes/atones.zip", "*.wav", privada, kMaxSons, membros);
  if (a.fim != FimArquivoAgente::Pronto) {
    amb.Registra("sons de alarme: " + a.detalhe);
    return;
  }
  for (const std::string& m : membros) ::rename((privada + "/" + m).c_str(), (sons + "/" + m).c_str());
  amb.Registra("sons de alarme: " + std::to_string(membros.size()) + " instalados");
}

}  // namespace

FimAcessoAgente ExecutaAcessoAgente(WebAgente& web, AmbienteAgente& amb, const std::string& siteServico,
                                    const std::string& sitePublico, const std::string& pastaPrivada,
                                    EstadoAgente& e, const Relogio* relogio) {
  std::string erro;
  if (!AbreBancoAgente(erro)) {
    amb.Registra("banco de dados: " + erro);
    return FimAcessoAgente::SemBanco;
  }
  BancoDados& b = ConexaoDB();
  e.dataUltCot = DataUltimaCotacao();
  const Valor unit = b.ConsultaValor("SELECT Unit FROM tblCad LIMIT 1");
  if (!unit.EhNulo()) e.cpf = Desembaralha(unit.Texto());
  const std::string carimbo = CarimboAcesso(b, e.carimboServidor);
  const std::optional<std::string> resposta =
      web.Pagina(UrlAcessoAgente(siteServico, carimbo, e.cpf, MontaInfoAgente(e.sistema, false, &b)));
  const RespostaAcessoAgente r = LeRespostaAcessoAgente(resposta.value_or(""));
  if (!r.valida) {
    FechaDB();
    amb.Registra(resposta ? "a resposta de acesso não é do serviço" : "resposta de acesso não recebida");
    return FimAcessoAgente::SemResposta;
  }
  if (r.pegaCPF) {
    amb.Dica("Quorvex - atualizado até " + AMDParaData(e.dataUltCot), kEstadoNormal);
    FechaDB();
    return FimAcessoAgente::PegaCPF;
  }
  e.satad = r.satad;
  e.nomeUsuario = r.nome;
  // The chart program's update, when the service names a newer version.
  if (relogio && VersaoMaisNova(LeConfig(kAplicacao, kSecaoPref, "Versao"), r.versao))
    AtualizaProgramaAgente(r.versao, amb, *relogio);
  BaixaSons(web, amb, sitePublico, pastaPrivada);

  // The release step, while senders find no agent.
  amb.Ocupado(true);
  GravaConfig(kAplicacao, kSecaoPref, "AtCotAgt", "0");
  if (!b.ConsultaValor("SELECT 1 FROM tblDatas LIMIT 1").EhNulo()) {
    for (const std::string& sql : RegistraSQLServidor(b, r.sql))
      amb.Registra("instrução do servidor registrada sem ser executada: " + sql);
    const LeituraEventosAgente l = LeEventosAgente(r.eventos);
    const size_t n = FazCotad(b, l);
    if (n || l.recusados)
      amb.Registra("eventos: " + std::to_string(n) + " novos, " + std::to_string(l.recusados) + " recusados");
  }
  GravaConfig(kAplicacao, kSecaoPref, "AtCotAgt", "");
  amb.Ocupado(false);
  FechaDB();
  return FimAcessoAgente::Atualizar;
}

}  // namespace qv
