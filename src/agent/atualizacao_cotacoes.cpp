#include "agent/atualizacao_cotacoes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "agent/eventos_agente.h"
#include "agent/importa_cotacoes.h"
#include "agent/relatorios_agente.h"
#include "agent/lista_liberacao.h"
#include "agent/troca_historico.h"
#include "app/programas_auxiliares.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "agent/codifica_agente.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"

namespace qv {
namespace {

constexpr const char* kSondaHistorico = "SELECT 1 FROM tblCot WHERE Papel = 'TSPP4' AND Data = '20050103'";
constexpr const char* kMembroHistorico = "tsih.sih";

int64_t AgoraMsAgente() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void MarcaInstalando(bool sim) { GravaConfig(kAplicacao, kSecaoPref, "AtCotAgt", sim ? "0" : ""); }

bool Existe(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool AbreBancoAgente(std::string& erro) {
  const std::string principal = CaminhoBanco(PapelBanco::BancoPrincipal);
  const std::string copia = principal.substr(0, principal.rfind('/') + 1) + "borvel2.mdb";
  if (!Existe(principal) && Existe(copia)) ::rename(copia.c_str(), principal.c_str());
  return AbreBancoPrincipalExistente(erro);
}

std::string DataUltimaCotacao() {
  const Valor v = ConexaoDB().ConsultaValor(
      "SELECT Max(Data) FROM tblCot WHERE Papel = 'IBOV' AND length(Data) = 8 AND substr(Data, 1, 1) = '2'");
  return v.EhNulo() ? std::string() : v.Texto();
}

FimAtualizacaoCot AtualizacaoCotacoes::Executa(EstadoAgente& e) {
  std::string erro;
  if (!AbreBancoAgente(erro)) {
    amb_.Registra("banco de dados: " + erro);
    return FimAtualizacaoCot::SemBanco;
  }
  BancoDados& b = ConexaoDB();
  e.dataUltCot = DataUltimaCotacao();
  const bool completa = !b.ConsultaValor(kSondaHistorico).EhNulo();
  // Without the whole history every release counts as not installed.
  if (!completa) {
    b.Executa("DELETE FROM tblDatas");
    e.satad.clear();
  }
  if (e.satad.empty()) {
    if (auto lista = web_.Pagina(siteServico_ + "/cotacoes/satad.asp")) e.satad = *lista;
  }
  if (e.satad.empty()) {
    FechaDB();
    amb_.Registra("lista de arquivos de cotações não recebida");
    return FimAtualizacaoCot::SemLista;
  }

  std::set<std::string> instalados;
  datasInstaladas_.clear();
  for (const Linha& l : b.Consulta("SELECT Data FROM tblDatas WHERE Data NOT LIKE 'tsih%' ORDER BY Data")) {
    instalados.insert(l.Texto("Data"));
    datasInstaladas_.push_back(l.Texto("Data"));
  }
  const Valor marca = b.ConsultaValor("SELECT Data FROM tblDatas WHERE Data LIKE 'tsih%' LIMIT 1");
  const EscolhaPendentes escolha = EscolhePendentes(e.satad, instalados, marca.EhNulo() ? "" : marca.Texto());
  if (escolha.excedeu) amb_.Registra("mais de 1000 arquivos pendentes: os demais ficam para a próxima vez");

  if (escolha.itens.empty()) {
    if (e.pedidoUsuario) amb_.Aviso("Sem novas atualizações.", kEstadoNormal);
    e.pedidoUsuario = false;
    e.satad.clear();
    FechaDB();
    return FimAtualizacaoCot::NadaPendente;
  }
  if (escolha.historicoPendente && !completa) {
    amb_.Aviso("O primeiro arquivo de cotações deve ser baixado teclando-se F6 (Arquivo > Atualizar Dados) dentro "
               "do Quorvex.",
               kEstadoNormal);
    e.pedidoUsuario = false;
    e.satad.clear();
    FechaDB();
    return FimAtualizacaoCot::HistoricoNoPrograma;
  }
  return Instala(e, escolha.itens);
}

FimAtualizacaoCot AtualizacaoCotacoes::Instala(EstadoAgente& e, const std::vector<std::string>& itens) {
  // The database delivered with the installation ("20041230") takes the
  // history first: every release counts as not installed, once per run.
  if (!recomecou_ && e.dataUltCot == kDataBaseInstalacao &&
      std::any_of(itens.begin(), itens.end(), [](const std::string& i) { return EhItemDiario(i); })) {
    recomecou_ = true;
    ConexaoDB().Executa("DELETE FROM tblDatas");
    const FimAtualizacaoCot f = Executa(e);
    recomecou_ = false;
    return f;
  }
  itens_ = itens;
  marcaHistorico_ = "N";
  inicioMs_ = AgoraMsAgente();
  amb_.EnviaAviso("Bloq");
  amb_.Ocupado(true);
  MarcaInstalando(true);
  if (e.pedidoUsuario) amb_.Aviso("Baixando e instalando novas atualizações.", kEstadoBaixando);
  e.pedidoUsuario = false;
  return InstalaDe(e, 0);
}

FimAtualizacaoCot AtualizacaoCotacoes::InstalaDe(EstadoAgente& e, size_t inicio) {
  const std::vector<std::string>& itens = itens_;
  for (size_t i = inicio; i < itens.size(); ++i) {
    const std::string& item = itens[i];
    amb_.Dica("Quorvex - Novas cotações - Baixando e instalando " + std::to_string(i + 1) + " de " +
                  std::to_string(itens.size()),
              kEstadoBaixando);
    if (!EhItemDiario(item)) {
      const std::string arquivos = CaminhoPrograma("Arquivos");
      ::mkdir(arquivos.c_str(), 0777);
      std::string marca;
      const ArquivoAgente a = BaixaHistoricoAgente(web_, sitePublico_ + "/cotacoes/" + item,
                                                   arquivos + "/" + ArquivoHistDoItem(item), kMembroHistorico, pasta_,
                                                   kMaxHistorico, marca);
      marcaHistorico_ = marca;
      if (a.fim != FimArquivoAgente::Pronto) return FalhaImport(item + ": " + a.detalhe);
      const FimAtualizacaoCot f = Troca(e, item);
      if (f == FimAtualizacaoCot::BaseEmUso) indiceTroca_ = i;
      if (f != FimAtualizacaoCot::Concluida) return f;
      continue;
    }
    std::string bdi;
    if (!BaixaDiario(item, bdi)) return FalhaImport(item + ": arquivo de cotações não recebido");
    const ResultadoImportacao r = ImportaCotBdi(ConexaoDB(), bdi, item);
    for (const DefeitoCotBdi& d : r.defeitos)
      amb_.Registra(item + ": linha " + std::to_string(d.linha) + " ignorada (coluna " + std::to_string(d.coluna) +
                    ": " + d.motivo + ")");
    if (!r.ok) return FalhaImport(item + ": " + r.erro);
    amb_.Registra(item + ": " + std::to_string(r.registros) + " registros importados");
  }
  return Conclui(e);
}

bool AtualizacaoCotacoes::BaixaDiario(const std::string& item, std::string& bdi) {
  for (int tentativa = 0; tentativa < kTentativasDiario; ++tentativa) {
    if (tentativa > 0) amb_.Espera(kEsperasDiarioMs[tentativa - 1]);
    const ArquivoAgente a = BaixaArquivoAgente(web_, sitePublico_ + "/cotacoes/" + item, "cot.bdi", pasta_, kMaxCotBdi);
    if (a.fim == FimArquivoAgente::Pronto) {
      auto bytes = LeArquivoBytes(a.caminho, kMaxCotBdi);
      ::unlink(a.caminho.c_str());
      if (!bytes) return false;
      bdi = std::move(*bytes);
      return true;
    }
    amb_.Registra(item + ": " + a.detalhe);
    // A wrong digest or an archive without the file will not mend by asking again.
    if (a.fim != FimArquivoAgente::SemDownload) return false;
  }
  return false;
}

FimAtualizacaoCot AtualizacaoCotacoes::Troca(EstadoAgente& e, const std::string& item) {
  FechaDB();
  std::string motivo;
  const std::string novo = pasta_ + "/" + kMembroHistorico;
  switch (TrocaHistorico(novo, datasInstaladas_, item, motivo)) {
    case FimTrocaHistorico::Trocado:
      datasInstaladas_.clear();
      if (!ConfereTroca(e)) return Desativa();
      amb_.Registra(item + ": histórico instalado");
      return FimAtualizacaoCot::Concluida;
    case FimTrocaHistorico::EmUso:
      amb_.Ocupado(false);
      MarcaInstalando(false);
      amb_.EnviaAviso("SF11");
      amb_.Registra(item + ": " + motivo + "; aguardando BaseOK");
      pendenteTroca_ = item;
      return FimAtualizacaoCot::BaseEmUso;
    case FimTrocaHistorico::Invalido:
    case FimTrocaHistorico::Falha:
      break;
  }
  return FalhaImport(item + ": " + motivo);
}

FimAtualizacaoCot AtualizacaoCotacoes::ContinuaTroca(EstadoAgente& e) {
  if (pendenteTroca_.empty() || !Existe(pasta_ + "/" + kMembroHistorico)) return FimAtualizacaoCot::NadaPendente;
  amb_.Ocupado(true);
  MarcaInstalando(true);
  const std::string item = pendenteTroca_;
  const FimAtualizacaoCot f = Troca(e, item);
  if (f == FimAtualizacaoCot::BaseEmUso) return f;
  pendenteTroca_.clear();
  if (f != FimAtualizacaoCot::Concluida) return f;
  // The run goes on with the daily files after the history.
  return InstalaDe(e, indiceTroca_ + 1);
}

bool AtualizacaoCotacoes::ConfereTroca(EstadoAgente& e) {
  // The database in use must be the one just put in place: while it still
  // reads as the installation's, the connection is opened again, at once,
  // up to three times.
  for (;;) {
    e.dataUltCot = ConexaoDB().Aberto() ? DataUltimaCotacao() : std::string();
    if (e.dataUltCot != kDataBaseInstalacao) return true;
    if (tentativasBase_ >= kTentativasBase) return false;
    ++tentativasBase_;
    amb_.Registra("o banco de dados ainda é o da instalação: nova tentativa " + std::to_string(tentativasBase_));
    FechaDB();
    std::string erro;
    if (!AbreBancoAgente(erro)) amb_.Registra("banco de dados: " + erro);
  }
}

FimAtualizacaoCot AtualizacaoCotacoes::Desativa() {
  tentativasBase_ = 0;
  amb_.Registra("falha na instalação: o banco de dados continua o da instalação; agente desativado");
  amb_.Aviso("Erro!\r\n\r\nAs cotações NÃO foram instaladas. Clique sobre este ícone roxo para abrir uma tela de "
             "ajuda.",
             kEstadoFalha);
  FechaDB();
  MarcaInstalando(false);
  // What the chart program's switch does when the user turns the agent off.
  GravaConfig(kAplicacao, kSecaoPref, "Agente", "SemAgt");
  ApagaAutoIniciarAgt();
  return FimAtualizacaoCot::AgenteDesativado;
}

void AtualizacaoCotacoes::PedeEventos(EstadoAgente& e) {
  std::string erro;
  if (!ConexaoDB().Aberto() && !AbreBancoAgente(erro)) return;
  const std::string marca = MarcaEventos(ConexaoDB(), itens_, e.carimboServidor);
  const bool protegido = siteServico_.rfind("https://", 0) == 0;
  const std::optional<std::string> r = web_.Pagina(siteServico_ + "/cotacoes/cotad.asp?Cotad=" +
                                                   CodificaValorAgente(marca) + "&C=" +
                                                   (protegido ? CodificaValorAgente(e.cpf) : std::string()));
  if (!r) return;
  const LeituraEventosAgente l = LeEventosAgente(*r);
  const size_t n = FazCotad(ConexaoDB(), l);
  if (n || l.recusados)
    amb_.Registra("eventos: " + std::to_string(n) + " novos, " + std::to_string(l.recusados) + " recusados");
}

FimAtualizacaoCot AtualizacaoCotacoes::Conclui(EstadoAgente& e) {
  const std::string concluindo = "Quorvex - Concluindo a instalação das novas cotações";
  if (e.pedidoUsuario) amb_.Aviso(concluindo, kEstadoBaixando);
  else amb_.Dica(concluindo, kEstadoBaixando);
  e.pedidoUsuario = false;
  // The portfolio window's quotes are read again from the new data.
  ApagaConfig(kAplicacao, "CarteiraCot");
  PedeEventos(e);
  amb_.EnviaAviso("DBloq");
  e.dataUltCot = DataUltimaCotacao();
  // Up to the last daily file installed; after a history, up to its newest day.
  const std::string ultimo = itens_.empty() ? std::string() : itens_.back();
  std::string data = e.dataUltCot;
  if (EhItemDiario(ultimo)) {
    data = ultimo;
    for (size_t p; (p = data.find(".zip")) != std::string::npos;) data.erase(p, 4);
    data.erase(std::remove(data.begin(), data.end(), 'z'), data.end());
  }
  amb_.AvisaAtualizado(AMDParaData(data));
  // The usage record of the run; the reply is not read.
  const int segundos = static_cast<int>((AgoraMsAgente() - inicioMs_) / 1000);
  web_.Pagina(UrlStatusAgente(siteServico_, RegistroUsoAgente(segundos, marcaHistorico_, static_cast<int>(itens_.size())),
                              e.cpf, MontaInfoAgente(e.sistema, true, &ConexaoDB())));
  e.satad.clear();
  FechaDB();
  MarcaInstalando(false);
  amb_.Ocupado(false);
  return FimAtualizacaoCot::Concluida;
}

FimAtualizacaoCot AtualizacaoCotacoes::FalhaImport(const std::string& porque) {
  amb_.Registra("falha na instalação: " + porque);
  FechaDB();
  MarcaInstalando(false);
  amb_.Ocupado(false);
  return FimAtualizacaoCot::FalhaImportacao;
}

}  // namespace qv
