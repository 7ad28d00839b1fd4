#include "app/entrada.h"

#include "app/cmd_argv_main.h"
#include "app/frm_cadastro.h"
#include "app/instancias.h"
#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/passos_apos_pintura.h"
#include "app/texto_sessao.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/listas.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/versao.h"
#include "data/con_db.h"
#include "platform/registro.h"
#include "platform/espera_local.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/temporarios.h"
#include "platform/processos.h"
#include "platform/relogio.h"

#include <array>
#include <optional>
#include <utility>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

bool Existe(const std::string& caminho) {
  std::error_code ec;
  return fs::exists(caminho, ec);
}

void ApagaArquivo(const std::string& caminho) {
  std::error_code ec;
  fs::remove(caminho, ec);
}

bool TerminaCom(std::string_view nome, std::string_view fim) {
  if (nome.size() < fim.size()) return false;
  return Minusculas(nome.substr(nome.size() - fim.size())) == Minusculas(fim);
}

// The regular files of a folder the filter accepts. The lock files beside
// open databases belong to their holders and are never listed.
std::vector<std::string> ArquivosDe(const std::string& pasta, const std::function<bool(const std::string&)>& aceita) {
  std::vector<std::string> arquivos;
  std::error_code ec;
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    const std::string nome = it->path().filename().string();
    if (TerminaCom(nome, ".trava") || !aceita(nome)) continue;
    arquivos.push_back(it->path().string());
  }
  return arquivos;
}

// Deletes the files of `dados` the filter accepts; a database another
// process of ours holds open stays.
void ApagaDados(const std::function<bool(const std::string&)>& aceita) {
  for (const std::string& arquivo : ArquivosDe(CaminhoPrograma("dados"), aceita)) ApagaBanco(arquivo);
}

bool QualquerArquivo(const std::string&) { return true; }

// The files of the program folder ending in ".eep" (the custom studies'
// working files).
void ApagaEep() {
  for (const std::string& arquivo : ArquivosDe(PastaPrograma(), [](const std::string& n) { return TerminaCom(n, ".eep"); }))
    ApagaArquivo(arquivo);
}

void ApagaSecoes(std::initializer_list<std::string_view> secoes) {
  for (std::string_view secao : secoes) ApagaConfig(kAplicacao, secao);
}

// A second start of the program file. The next number above the
// running windows, claimed so that two starts at once never share it.
int NumeroSegundaPartida(const Relogio& relogio) {
  const std::vector<int> vivas = JanelasVivas();
  if (vivas.empty()) {
    ApagaSecoes({kSecaoGrafAbert, kSecaoGrafAbertPapel, kSecaoFeeder, "execEstPers"});
    ApagaEep();
    ApagaSecoes({"execEstPers-Param", "execEstPers-Results"});
    if (ReservaJanela(relogio, 1)) return 1;
  }
  // The heartbeats compared as four-digit texts, as the numbers were kept.
  std::vector<std::string> chaves;
  for (int n : vivas) chaves.push_back(ZerosEsquerda(n));
  int proximo = 2;
  if (auto ordenadas = OrdenaColecao(chaves, true, 0))
    if (auto maior = LeInteiro(ordenadas->back())) proximo = static_cast<int>(*maior) + 1;
  const int n = ReservaNumeroJanela(relogio, std::min(proximo, 99));
  return n > 0 ? n : std::min(proximo, 99);
}

// Window 1 of a fresh start clears the traces of the last run.
void LimpaUltimaExecucao() {
  if (Existe(CaminhoPrograma("zqinternet.exe"))) ExecutaShell(CaminhoPrograma("zqinternet.exe"), "Open", "0", 1);
  // One transaction for the lot: each deletion of its own would be a
  // write of the store apiece before the launcher shows.
  std::vector<NomeConfig> restos;
  for (std::string_view app : {"ZivovoVeduv", "TarimbaID", "TarimbaMLP", "TriSaidaBaixa", "TriSaidaAlta"})
    restos.push_back({std::string(app), {}, {}});
  restos.push_back({std::string(kAplicacao), "ClassicoOK", {}});
  restos.push_back({"VX.TemOrdem", {}, {}});
  // The heartbeat marks go with the heartbeats they name, and hand-overs
  // nobody took with the run that left them.
  for (std::string_view secao : {std::string_view("MontaJN"), kSecaoTelaAbre, kSecaoTelaAbreStep, kSecaoGrafAbert,
                                 kSecaoGrafAbertPapel, kSecaoFeeder, kSecaoSalvaTempLayout,
                                 std::string_view("execEstPers"), kSecaoGrafAbertPid, kSecaoEntrega})
    restos.push_back({std::string(kAplicacao), std::string(secao), {}});
  ApagaConfigLote(restos);
  // Claims of the last run go too, but not this process's own claim on
  // window 1: until its heartbeat is written that claim is what keeps a start
  // at the same moment off number 1.
  for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoJanelaReserva))
    if (chave != "1") ApagaConfig(kAplicacao, kSecaoJanelaReserva, chave);
  ApagaEep();
  ApagaDados([](const std::string& n) { return n.find('_') != std::string::npos; });
  ApagaDados([](const std::string& n) { return TerminaCom(n, ".xxx"); });
  ApagaDados([](const std::string& n) { return TerminaCom(n, ".slv"); });
  ApagaConfigLote({{std::string(kAplicacao), "execEstPers-Param", {}},
                   {std::string(kAplicacao), "execEstPers-Results", {}},
                   {"PivotSave", {}, {}}});
}

constexpr std::array<std::array<const char*, 2>, 10> kCoresMedias = {{
    {"Azul", "Verde"},
    {"Vermelho", "Cinza"},
    {"Roxo", "Fúcsia"},
    {"Laranja-escuro", "Azul-piscina"},
    {"Azul-petróleo", "Verde-oliva"},
    {"Azul-marinho", "Verde-limão"},
    {"Azul-esverdeado", "Amarelo"},
    {"Prateado", "Bordô"},
    {"Laranja-claro", "Dourado"},
    {"Laranja-claro", "Dourado"},
}};

// ---------------------------------------------------------------------------
// The routine's steps, in the order it runs them.

// A settings store where other users could plant files is not used at all;
// the program cannot run without it. False: the start ends here.
bool ConfigSegura(Dialogos& d) {
  const std::string motivo = MotivoPastaConfigInsegura(ArquivoConfig());
  if (motivo.empty()) return true;
  d.Mensagem("O Quorvex não pode usar o arquivo de configurações " + ArquivoConfig() + ": " + motivo +
                 ".\r\n\r\nIndique em QUORVEX_SETTINGS um arquivo numa pasta só sua.",
             "Configurações", BotoesMsg::Ok, IconeMsg::Critico);
  return false;
}

// Temporary files of earlier runs that were killed or failed halfway.
void RemoveTemporariosAnteriores() {
  RemoveTemporariosOrfaos(PastaPrograma(), true);
  RemoveTemporariosOrfaos(std::filesystem::path(ArquivoConfig()).parent_path().string(), false);
}

void CriaPastaDados(Sessao& s) {
  const std::string dados = CaminhoPrograma("dados");
  s.SufixoTabela.clear();
  if (ArquivosDe(dados, QualquerArquivo).empty()) {
    std::error_code ec;
    fs::create_directories(dados, ec);
  }
}

// The support database is obtained again when it has grown too big.
void DescartaBancoApoioGrande() {
  std::error_code ec;
  const std::string sup = CaminhoPrograma("borsup.mdb");
  const auto tamanho = fs::file_size(sup, ec);
  if (!ec && tamanho > 500000000ULL) ApagaBanco(sup);
}

// One-time reset of the quote data. It also runs whenever the settings
// store was lost or replaced, so the main database is never deleted here:
// off-line it could not be obtained again. A sound one stays; one that
// cannot be read is moved aside and the user told where it is. (The old
// connection helpers "zqcon*.exe" are not deleted: on this platform the
// program never installs them, so the files would not be ours.)
void ZeraCotacoesUmaVez(Dialogos& caixas, const Relogio& relogio) {
  if (!LeConfig(kAplicacao, "NV", "SB").empty()) return;
  GravaConfig(kAplicacao, "NV", "SB", "1");
  const std::string principal = CaminhoPrograma("borvel.mdb");
  if (Existe(principal) && !EhBancoValido(principal))
    GuardaBancoPrincipal(caixas, relogio, "não é um banco de dados válido (o arquivo está vazio, danificado ou é de outro tipo)");
  ApagaDados(QualquerArquivo);
}

// A main database that answered slowly is obtained again; the old one is
// kept aside, not deleted.
void RenovaBancoLento(Dialogos& caixas, const Relogio& relogio) {
  if (LeConfig(kAplicacao, kSecaoBancoLento, kChaveBancoLento) != "1") return;
  if (GuardaBancoPrincipal(caixas, relogio, "respondeu lentamente e será obtido de novo"))
    GravaConfig(kAplicacao, kSecaoBancoLento, kChaveBancoLento, "0");
}

// The program's number and date forms are the Brazilian ones.
void FormatosBrasileiros(Sessao& s) {
  s.DataCorteIntra = "20160311";
  const std::string meio = TextoNumero(0.5);
  s.SepDecimal = meio.size() > 1 ? meio.substr(1, 1) : std::string();
  const auto amd = DataParaAMD("31/12/2004");
  s.ModoData = amd && AMDParaData(*amd) == "31/12/2004" ? "P" : "I";
}

void ApagaProgramasObsoletos() {
  for (const char* antigo : {"tarimba.exe", "tarimbaz.exe", "tarimba2.exe", "borvel2.exe", "fzq.exe"})
    if (Existe(CaminhoPrograma(antigo))) ApagaArquivo(CaminhoPrograma(antigo));
}

void RenomeiaListaAntiga(Sessao& s) {
  s.SitePortal.clear();
  if (Existe(CaminhoPrograma("st.dat")) && !Existe(CaminhoPrograma("Minha Lista.stdat"))) {
    std::error_code ec;
    fs::rename(CaminhoPrograma("st.dat"), CaminhoPrograma("Minha Lista.stdat"), ec);
  }
}

// With no number on the command line: the one after the highest running
// window. The number is claimed so that two starts at once never share it
// (a "borvel_<n>" process takes its number from its name instead).
int NumeroDasInstancias(AmbienteEntrada& ambiente, bool ehJanelaNomeada) {
  const int r = ambiente.LeMaiorInstancia();
  const int numJanela = r < 2 ? 0 : r + 1;
  if (numJanela > 0 && !ehJanelaNomeada) {
    const int reservado = ReservaNumeroJanela(ambiente.RelogioDoProcesso(), std::min(numJanela, 99));
    if (reservado > 0) return reservado;
  }
  return numJanela;
}

// The window number by the program file's name: the program file itself
// takes 1 on a fresh start (clearing the last run) or the next free number;
// "borvel_<n>" takes n.
int NumeroPeloNome(const std::string& nome, int numJanela, AmbienteEntrada& ambiente) {
  if (nome == "borvel" && numJanela == 0) {
    if (!ambiente.InstanciaAnterior()) {
      // A fresh start; a start at the very same moment as another one
      // finds number 1 claimed and becomes the next window instead.
      const Relogio& relogio = ambiente.RelogioDoProcesso();
      numJanela = ReservaJanela(relogio, 1) ? 1 : ReservaNumeroJanela(relogio, 2);
      if (numJanela == 1) LimpaUltimaExecucao();
      return numJanela;
    }
    return NumeroSegundaPartida(ambiente.RelogioDoProcesso());
  }
  if (nome.find("borvel_") != std::string::npos) {
    std::string resto = nome;
    resto.erase(resto.find("borvel_"), 7);
    if (auto n = LeInteiro(resto); n && *n >= 0 && *n <= 99) numJanela = static_cast<int>(*n);
    if (numJanela == 0) numJanela = 1;
  }
  return numJanela;
}

// What the previous process of this window number left behind; window 1
// also empties the per-symbol databases, caches that the history download
// fills (a file chore, added to `adiados`).
void LimpaRestosDaJanela(int numJanela, std::vector<std::function<void()>>& adiados) {
  const std::string n = std::to_string(numJanela);
  ApagaConfig("ApoioZQ-" + n);
  ApagaConfig(kAplicacao, "G" + n);
  if (numJanela == 1) {
    adiados.push_back([] { ApagaDados(QualquerArquivo); });
    ApagaConfig("ApoioZQ-0");
  }
}

void GravaCoresPadraoMedias() {
  for (const char* tipo : {"Simples", "Exponencial"})
    for (int linha = 1; linha <= 10; ++linha) {
      const std::string chave = std::string("Média Móvel ") + tipo + " " + std::to_string(linha);
      if (LeConfig(kAplicacao, kSecaoCorMMs, chave).empty())
        GravaConfig(kAplicacao, kSecaoCorMMs, chave, CorPadraoMedia(tipo, linha));
    }
}

// A further window opens where it was last closed.
void LeRetanguloGuardado(Sessao& s, int numJanela) {
  if (numJanela <= 1) return;
  if (auto r = LeRetanguloJanela(numJanela)) {
    s.JanTop = r->topo;
    s.JanLeft = r->esquerda;
    s.JanHeight = r->altura;
    s.JanWidth = r->largura;
  }
}

// The alarms' last triggers and the leftovers of old versions. (Stale pages
// of the service in the browser's cache: none here.)
void LimpaDisparosERestos(int numJanela) {
  (void)LePastaCacheIE();
  if (numJanela == 1) ApagaConfig("EnvioOrdemRbt");
  for (const char* secao : {"Média Móvel Exponencial 1", "Média Móvel Exponencial 2", "Média Móvel Exponencial 3",
                            "Média Móvel Exponencial 4", "Média Móvel Simples 1", "Média Móvel Simples 2",
                            "Média Móvel Simples 3", "Média Móvel Simples 4", "Média Móvel Simples para Volume"})
    GravaConfig(kAplicacao, secao, "Disparo", "");
  for (const char* resto : {"borvel!.exe", "azip32.dll"})
    if (Existe(CaminhoPrograma(resto))) ApagaArquivo(CaminhoPrograma(resto));
}

// A new version starts at the launcher, whatever was handed over.
void VersaoNovaPedeLancador(Sessao& s) {
  const std::string versao = VersaoTexto();
  if (versao != LeConfig(kAplicacao, kSecaoPref, "Versao")) {
    s.ModoTeste = "1";
    s.Log_Codigo.clear();
  }
  GravaConfig(kAplicacao, kSecaoPref, "Versao", versao);
}

// The launcher leads on. The pause of a version's first start: the user
// sees the launcher at once, busy until the pause is over, instead of
// nothing for 5 s.
ResultadoEntrada AbreLancador(Sessao& s, AmbienteEntrada& ambiente, int numJanela) {
  if (s.ModoTeste == "1") {
    s.ModoTeste.clear();
    ambiente.LancadorOcupado(true);
    ambiente.Espera(5000);
    ambiente.LancadorOcupado(false);
  }
  if (s.ArgJanela.empty()) s.ArgJanela = std::to_string(numJanela);
  ProgressoAbertura(ambiente.RelogioDoProcesso(), s.ArgJanela, "10");
  ambiente.MostraLancador();
  ProgressoAbertura(ambiente.RelogioDoProcesso(), s.ArgJanela, "20");
  return {DestinoEntrada::Lancador, numJanela};
}

// A session or the off-line mode was handed over: the main database and
// chart window 1 open at once.
ResultadoEntrada AbreGrafico(Sessao& s, AmbienteEntrada& ambiente, JanelasDoPrograma& janelas, int numJanela) {
  ProgressoAbertura(ambiente.RelogioDoProcesso(), s.ArgJanela, "10");
  ConDB(ambiente.BancoDoProcesso(), "");
  ProgressoAbertura(ambiente.RelogioDoProcesso(), s.ArgJanela, "20");
  JanGrafCarregada()[1] = true;
  Janela1JaCriada() = true;
  janelas.CriaJanela1();
  janelas.MostraJanela1("1");
  return {DestinoEntrada::Grafico, numJanela};
}

}  // namespace

std::string NomeArquivoPrograma(std::string_view argv0) {
  std::string nome = fs::path(std::string(argv0)).filename().string();
  const size_t ponto = nome.rfind('.');
  if (ponto != std::string::npos && ponto > 0) nome.erase(ponto);
  return nome;
}

std::string LePastaCacheIE() { return {}; }

std::string CorPadraoMedia(std::string_view tipo, int linha) {
  if (linha < 1 || linha > 10) return {};
  if (tipo == "Simples") return kCoresMedias[linha - 1][0];
  if (tipo == "Exponencial") return kCoresMedias[linha - 1][1];
  return {};
}

// The start asks for the highest window and then whether this program runs
// already: both answers come from one look at the process list.
bool AmbienteEntradaDoProcesso::InstanciaAnterior() {
  std::optional<std::vector<InfoProcesso>> lidos = std::exchange(processos_, std::nullopt);
  return lidos ? OutraInstanciaRodando(*lidos) : OutraInstanciaRodando();
}
int AmbienteEntradaDoProcesso::LeMaiorInstancia() {
  processos_ = ListaProcessos();
  return qv::LeMaiorInstancia(*processos_);
}
pid_t AmbienteEntradaDoProcesso::AbreInstancia(const std::string& argumento, int n) {
  return qv::AbreInstancia(argumento, n);
}
void AmbienteEntradaDoProcesso::Espera(int milissegundos) { EsperaComEventos(milissegundos); }
void AmbienteEntradaDoProcesso::MostraLancador() { MostraCadastro(ServicosLancador::Do(registro_)); }
void AmbienteEntradaDoProcesso::LancadorOcupado(bool ocupado) {
  CadastroOcupado(ServicosLancador::Do(registro_), ocupado);
}
void AmbienteEntradaDoProcesso::AposPintura(std::function<void()> passo) { AdiaParaAposPintura(std::move(passo)); }
Dialogos& AmbienteEntradaDoProcesso::Caixas() { return registro_.Servico<Dialogos>(); }
ProgramaDoBanco& AmbienteEntradaDoProcesso::BancoDoProcesso() { return registro_.Servico<ProgramaDoBanco>(); }

ResultadoEntrada ExecutaEntrada(const std::vector<std::string>& argumentos, AmbienteEntrada& ambiente,
                                JanelasDoPrograma& janelas) {
  // Everything the program writes from here on is the user's alone.
  AplicaModoPrivado();
  if (!ConfigSegura(ambiente.Caixas())) return {DestinoEntrada::Encerra, 0};
  // File chores no later step reads: when the launcher leads on they wait
  // for its first paint, otherwise they run before the routine's end.
  std::vector<std::function<void()>> adiados{RemoveTemporariosAnteriores};
  const auto fazAdiados = [&adiados] {
    for (const auto& passo : std::exchange(adiados, {})) passo();
  };

  Sessao& s = SessaoAtual();
  const std::string nome = NomeArquivoPrograma(argumentos.empty() ? std::string() : argumentos[0]);
  CriaPastaDados(s);
  DescartaBancoApoioGrande();
  ZeraCotacoesUmaVez(ambiente.Caixas(), ambiente.RelogioDoProcesso());
  DefineMarcaPassoAbertura(MilissegundosDoDia(ambiente.RelogioDoProcesso()));
  RenovaBancoLento(ambiente.Caixas(), ambiente.RelogioDoProcesso());
  FormatosBrasileiros(s);
  ApagaProgramasObsoletos();
  janelas.CarregaMenus();
  RenomeiaListaAntiga(s);

  // The command line: a window-process argument carries the window number
  // and the key of the session handed over.
  const ArgumentosJanela args = CmdArgv_Main(argumentos);
  int numJanela = args.NumJanela;
  s.ArgJanela = args.ArgJanela;
  if (numJanela == 0) numJanela = NumeroDasInstancias(ambiente, nome.find("borvel_") != std::string::npos);
  numJanela = NumeroPeloNome(nome, numJanela, ambiente);

  // The program file itself never runs a window above 1: it starts that
  // window's process and ends.
  if (nome == "borvel" && numJanela > 1) {
    fazAdiados();
    ambiente.AbreInstancia(" ", numJanela);
    return {DestinoEntrada::Encerra, numJanela};
  }

  if (numJanela == 0) numJanela = 1;
  s.NumJanela = numJanela;
  LimpaRestosDaJanela(numJanela, adiados);
  GravaCoresPadraoMedias();
  GravaBatimento(ambiente.RelogioDoProcesso(), numJanela);
  LeRetanguloGuardado(s, numJanela);
  LimpaDisparosERestos(numJanela);
  VersaoNovaPedeLancador(s);

  if (s.ModoTeste != "Teste" && s.Log_Codigo.empty()) {
    for (auto& passo : std::exchange(adiados, {})) ambiente.AposPintura(std::move(passo));
    return AbreLancador(s, ambiente, numJanela);
  }
  fazAdiados();
  return AbreGrafico(s, ambiente, janelas, numJanela);
}

}  // namespace qv
