// Publishing an analysis against the stand-ins of the file server and of
// the service site: the read reply's fields, the comment as the service
// keeps it, the layout uploaded byte for byte and deleted, and each
// failure (no connection, an upload or a publication refused, cut or
// silent) told apart, with the layout kept and the list of published
// analyses changed only by a publication that went through.
#include "market/envio_analise.h"

#include "common/embaralha.h"
#include "common/sessao.h"
#include "ftp_teste/servidor_ftp_teste.h"
#include "market/resposta_analise.h"
#include "platform/armazem_config.h"
#include "platform/cliente_http.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

using teste::ModoFtp;
using teste::ServidorFtpTeste;

// The percent-decoding of a query value, written here on its own.
std::string Decodifica(const std::string& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%' && i + 2 < v.size()) {
      r += static_cast<char>(std::stoi(v.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += v[i];
    }
  }
  return r;
}

std::string ValorDaConsulta(const std::string& consulta, const std::string& chave) {
  const size_t p = ("&" + consulta).find("&" + chave + "=");
  if (p == std::string::npos) return "<ausente>";
  const size_t inicio = p + chave.size() + 1;
  return consulta.substr(inicio, consulta.find('&', inicio) - inicio);
}

TEST(RespostaAnalise, CamposDaLeitura) {
  struct {
    const char* resposta;
    std::optional<std::string> hora;
    const char* comentario;
  } casos[] = {
      {"27/12/2026 10:15:00@Aviso curto@Primeira linha|@|Segunda linha", "27/12/2026 10:15:00",
       "Primeira linha\r\nSegunda linha"},
      {"Texto sem arroba, linha única", std::nullopt, "Texto sem arroba, linha única"},
      {"", std::nullopt, ""},
      {"hora@so o comentario", "hora", "so o comentario"},
      {"@@", "", ""},
      {"h@a@x@y|@||@|z", "h", "x@y\r\n\r\nz"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    const AnalisePublicada a = LeRespostaAnalise(c.resposta);
    EXPECT_EQ(a.hora, c.hora);
    EXPECT_EQ(a.comentario, c.comentario);
  }
  // The writer's reply reads back to what it was given.
  const std::string escrita = EscreveRespostaAnalise("01/02/2026 09:00:00", "aviso", "a|\nb\r\n\r\n|c");
  EXPECT_EQ(escrita, "01/02/2026 09:00:00@aviso@a||@|b|@||@||c");
  const AnalisePublicada volta = LeRespostaAnalise(escrita);
  EXPECT_EQ(volta.hora, "01/02/2026 09:00:00");
  EXPECT_EQ(volta.comentario, "a|\r\nb\r\n\r\n|c");
}

TEST(RespostaAnalise, TextoPublicadoSemAcentosEComQuebrasDoServico) {
  EXPECT_EQ(TextoPublicacaoAnalise("Análise técnica: ação em alta\r\nsegunda linha"),
            "Analise tecnica: acao em alta|@|segunda linha");
  EXPECT_EQ(TextoPublicacaoAnalise("ÇÃO\nû"), "CAO|@|û");
  const std::string url = UrlPublicacaoAnalise("http://h", "PETR4", "123", "Ação +5%\n=ok&");
  EXPECT_EQ(Decodifica(ValorDaConsulta(url.substr(url.find('?') + 1), "A")), "Acao +5%|@|=ok&");
  EXPECT_EQ(url.rfind("http://h/analises/upload.asp?P=PETR4&C=123&A=", 0), 0u) << url;
  EXPECT_EQ(UrlLeituraAnalise("http://h", "PETR4", "12&3"), "http://h/analises/download.asp?P=PETR4&C=12%263");
}

TEST(ConfigFtpAnalises, GuardadaEmbaralhadaESemValorEmbutido) {
  teste::PastaTemporaria pasta;
  const ConfigFtp vazia = ConfigFtpAnalises();
  EXPECT_TRUE(vazia.servidor.empty() && vazia.usuario.empty() && vazia.senha.empty());
  ASSERT_TRUE(GravaConfigFtpAnalises({"ftps://arquivos.exemplo", "analista", "s3gr3d0!"}));
  EXPECT_EQ(LeConfig("Quorvex", "Servidores", "FTPAnalisesSenha").find("s3gr3d0"), std::string::npos);
  const ConfigFtp c = ConfigFtpAnalises();
  EXPECT_EQ(c.servidor, "ftps://arquivos.exemplo");
  EXPECT_EQ(c.usuario, "analista");
  EXPECT_EQ(c.senha, "s3gr3d0!");
}

class EnvioAnalise : public testing::Test {
 protected:
  void SetUp() override {
    sessao_.SiteServico = web_.Base();
    sessao_.Log_CPF = "12345678901";
    sessao_.Log_Analises = "VALE3;";
    teste::RespostaRoteiro ok;
    ok.corpo = "OK";
    web_.Responde("/analises/upload.asp", ok);
  }

  // One send with `layout` as what chart window 1's save writes (nullopt:
  // it writes nothing).
  ResultadoEnvioAnalise Envia(ServidorFtpTeste& ftp, const std::optional<std::string>& layout,
                              const std::string& simbolo = "PETR4") {
    SessaoFtp sessao({"127.0.0.1:" + std::to_string(ftp.Porta()), "analista", "segredo"}, 1500);
    PassosEnvioAnalise p;
    p.conecta = [&] { return sessao.Conecta(); };
    p.salvaLayout = [&] {
      ++salvas_;
      if (layout) teste::GravaArquivo(ArquivoLocalAnalise(simbolo), *layout);
    };
    p.envia = [&](const std::string& r, const std::string& b) { return sessao.Envia(r, b); };
    p.publica = [](const std::string& url) {
      OpcoesHttp o;
      o.msTotal = 1500;
      return BuscaUrl(url, o).ok;
    };
    p.fecha = [&] { sessao.Fecha(); };
    return EnviaAnalise(p, sessao_, simbolo, "Análise: suporte em 30\nalvo em 35");
  }

  teste::PastaTemporaria pasta_;
  teste::ServidorWebTeste web_;
  Sessao sessao_;
  int salvas_ = 0;
};

TEST_F(EnvioAnalise, LayoutEComentarioPublicados) {
  ServidorFtpTeste ftp;
  std::string layout(2500, 'x');
  layout[10] = '\0';
  layout.replace(20, 2, "\r\n");
  const ResultadoEnvioAnalise r = Envia(ftp, layout);
  EXPECT_TRUE(r.conectou && r.arquivoEnviado && r.publicado && r.listaAlterada) << r.motivoArquivo;
  EXPECT_EQ(ftp.Arquivos()["/Web/analises/PETR4.zbl"], layout);
  EXPECT_FALSE(std::filesystem::exists(ArquivoLocalAnalise("PETR4")));
  ASSERT_EQ(web_.ContaRequisicoes("/analises/upload.asp"), 1u);
  const std::string consulta = web_.Requisicoes().back().consulta;
  EXPECT_EQ(ValorDaConsulta(consulta, "P"), "PETR4");
  EXPECT_EQ(ValorDaConsulta(consulta, "C"), "12345678901");
  EXPECT_EQ(Decodifica(ValorDaConsulta(consulta, "A")), "Analise: suporte em 30|@|alvo em 35");
  EXPECT_EQ(sessao_.Log_Analises, "VALE3;PETR4;");
  EXPECT_EQ(MensagemFalhaEnvio(r, "PETR4"), "");

  // Again for a symbol already listed: the list stays as it is.
  const ResultadoEnvioAnalise outra = Envia(ftp, std::string("y"), "VALE3");
  EXPECT_TRUE(outra.publicado && !outra.listaAlterada);
  EXPECT_EQ(sessao_.Log_Analises, "VALE3;PETR4;");
}

TEST_F(EnvioAnalise, CadaFalhaNoSeuPasso) {
  teste::RespostaRoteiro pagina500;
  pagina500.status = 500;
  pagina500.corpo = "<html>erro</html>";
  struct {
    const char* nome;
    ModoFtp modo;
    bool publicacaoFalha;
    bool layoutSalvo;
    bool conectou, enviado, publicado;
  } casos[] = {
      {"login recusado", ModoFtp::RecusaLogin, false, true, false, false, false},
      {"servidor calado", ModoFtp::Silencio, false, true, false, false, false},
      {"gravação recusada", ModoFtp::RecusaStor, false, true, true, false, true},
      {"conexão cortada no arquivo", ModoFtp::CortaDados, false, true, true, false, true},
      {"publicação com página de erro", ModoFtp::Normal, true, true, true, true, false},
      {"layout não salvo", ModoFtp::Normal, false, false, true, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    sessao_.Log_Analises = "VALE3;";
    salvas_ = 0;
    web_.LimpaRequisicoes();
    if (c.publicacaoFalha) web_.Responde("/analises/upload.asp", pagina500);
    ServidorFtpTeste ftp(c.modo);
    const std::string layout(3000, 'L');
    const ResultadoEnvioAnalise r = Envia(ftp, c.layoutSalvo ? std::optional<std::string>(layout) : std::nullopt);
    EXPECT_EQ(r.conectou, c.conectou);
    EXPECT_EQ(r.arquivoEnviado, c.enviado) << r.motivoArquivo;
    EXPECT_EQ(r.publicado, c.publicado);
    EXPECT_TRUE(ftp.Arquivos().empty() || c.enviado);
    if (!c.conectou) {
      // Nothing happens without the connection.
      EXPECT_EQ(salvas_, 0);
      EXPECT_EQ(web_.ContaRequisicoes("/analises/upload.asp"), 0u);
      continue;
    }
    // A layout that did not go stays for the user; a published comment
    // lists the symbol.
    EXPECT_EQ(std::filesystem::exists(ArquivoLocalAnalise("PETR4")), c.layoutSalvo && !c.enviado);
    EXPECT_EQ(sessao_.Log_Analises, c.publicado ? "VALE3;PETR4;" : "VALE3;");
    const std::string m = MensagemFalhaEnvio(r, "PETR4");
    EXPECT_FALSE(m.empty());
    EXPECT_EQ(m.find("segredo"), std::string::npos);
    if (c.layoutSalvo && !c.enviado) {
      EXPECT_NE(m.find(ArquivoLocalAnalise("PETR4")), std::string::npos) << m;
    }
    if (!c.publicado) {
      EXPECT_NE(m.find("publicar o texto"), std::string::npos) << m;
    }
    std::filesystem::remove(ArquivoLocalAnalise("PETR4"));
    if (c.publicacaoFalha) {
      teste::RespostaRoteiro ok;
      ok.corpo = "OK";
      web_.Responde("/analises/upload.asp", ok);
    }
  }
}

}  // namespace
}  // namespace qv
