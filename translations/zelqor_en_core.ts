<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>analysis</name>
    <message>
        <source>轴力水平 %1 kN 超出截面轴力范围（NMIN %2 到 NMAX %3 kN），应在此范围之内。</source>
        <translation>The axial force level %1 kN is outside the section&apos;s axial force range (NMIN %2 to NMAX %3 kN); it must lie within this range.</translation>
    </message>
    <message>
        <source>轴力水平 %1 kN 虽在截面轴力范围（NMIN %2 到 NMAX %3 kN）之内，但外延长系数加倍 %4 次后仍没有试算平面达到该轴力。请检查材料参数与迭代设置。</source>
        <translation>The axial force level %1 kN lies within the section&apos;s axial force range (NMIN %2 to NMAX %3 kN), but no trial plane reaches this force even after the extension factor was doubled %4 times. Check the material parameters and the iteration settings.</translation>
    </message>
    <message>
        <source>轴压、轴拉承载力</source>
        <translation>axial compression and tension capacities</translation>
    </message>
    <message>
        <source>PM曲线</source>
        <translation>P-M curve</translation>
    </message>
    <message>
        <source>MM曲线</source>
        <translation>Mx-My curve</translation>
    </message>
    <message>
        <source>弯矩-曲率曲线</source>
        <translation>moment-curvature curve</translation>
    </message>
    <message>
        <source>%1有 %2 个点的轴力偏离其轴力水平超过截面轴力范围的 0.5%，其中%3偏离最多：轴力水平 %4 kN，实际 %5 kN。请增大“%6”或“%7”，或减小“%8”后重新计算。</source>
        <translation>%1: at %2 point(s) the axial force deviates from its level by more than 0.5% of the section&apos;s axial force range; the largest deviation is at %3: level %4 kN, actual %5 kN. Increase &quot;%6&quot; or &quot;%7&quot;, or decrease &quot;%8&quot;, and compute again.</translation>
    </message>
    <message>
        <source>第 %1 点</source>
        <translation>point %1</translation>
    </message>
    <message>
        <source>X方向PM曲线</source>
        <translation>X-direction P-M curve</translation>
    </message>
    <message>
        <source>Y方向PM曲线</source>
        <translation>Y-direction P-M curve</translation>
    </message>
    <message>
        <source>第 %1 层第 %2 点</source>
        <translation>level %1, point %2</translation>
    </message>
    <message>
        <source>PMM曲面</source>
        <translation>PMM surface</translation>
    </message>
    <message>
        <source>“曲率步数”为 %1，超出允许范围：应为 1 到 %2 的整数。</source>
        <translation>&quot;Curvature steps&quot; is %1, out of range: it must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>“弯矩方向角”不是有限的数：应为 -360 到 360 之间的角度（度）。</source>
        <translation>&quot;Bending angle&quot; is not a finite number: it must be an angle between -360 and 360 (degrees).</translation>
    </message>
    <message>
        <source>“弯矩方向角”为 %1，超出允许范围：应为 -360 到 360 之间的角度（度）。</source>
        <translation>&quot;Bending angle&quot; is %1, out of range: it must be an angle between -360 and 360 (degrees).</translation>
    </message>
    <message>
        <source>“轴力水平”不是有限的数：应为以 kN 计的轴力。</source>
        <translation>&quot;Axial force level&quot; is not a finite number: it must be an axial force in kN.</translation>
    </message>
    <message>
        <source>轴力水平 %1 kN 不在截面轴力范围之内：应大于 NMIN %2 kN 且小于 NMAX %3 kN（在 NMIN、NMAX 处截面不能再承受弯矩）。</source>
        <translation>The axial force level %1 kN is not within the section&apos;s axial force range: it must be greater than NMIN %2 kN and less than NMAX %3 kN (at NMIN and NMAX the section can carry no moment).</translation>
    </message>
    <message>
        <source>轴力水平 %1 kN：仅在轴力作用下截面已达到极限应变，无法再增加曲率。</source>
        <translation>Axial force level %1 kN: the section reaches its ultimate strain under the axial force alone; the curvature cannot be increased.</translation>
    </message>
    <message>
        <source>轴力水平 %1 kN：曲率增大到截面两侧应变相差 %2 仍未达到任何极限应变（没有混凝土，受拉钢材也不再伸长），无法确定极限曲率。</source>
        <translation>Axial force level %1 kN: with the curvature increased until the strains on the two sides of the section differ by %2, no ultimate strain is reached (there is no concrete, and the steel in tension no longer elongates); the ultimate curvature cannot be determined.</translation>
    </message>
    <message>
        <source>轴力水平 %1 kN：截面在该轴力下不能承受任何曲率，请检查材料参数。</source>
        <translation>Axial force level %1 kN: the section cannot take any curvature at this axial force. Check the material parameters.</translation>
    </message>
    <message>
        <source>轴力水平 %1 kN：曲率 %2 1/m 处找不到满足轴力平衡的应变，请检查材料参数。</source>
        <translation>Axial force level %1 kN: no strain satisfies the axial force equilibrium at a curvature of %2 1/m. Check the material parameters.</translation>
    </message>
    <message>
        <source>计算已取消。</source>
        <translation>Computation cancelled.</translation>
    </message>
</context>
<context>
    <name>building</name>
    <message>
        <source>第 %1 条规则的截面文件“%2”无法生成PMM曲面：%3</source>
        <translation>The section file &quot;%2&quot; of rule %1 cannot produce a PMM surface: %3</translation>
    </message>
    <message>
        <source>内力文件“%1”中没有内力行：表头以下应有每个楼层、每根柱、每个组合的内力。</source>
        <translation>The force file &quot;%1&quot; holds no force rows: below the header there must be the forces of every story, column and combination.</translation>
    </message>
    <message>
        <source>第 %1 条规则的截面文件“%2”中的内力放大系数有误：%3</source>
        <translation>The force factors in the section file &quot;%2&quot; of rule %1 are wrong: %3</translation>
    </message>
    <message>
        <source>文件内容不完整或有语法错误</source>
        <translation>the content is incomplete or has a syntax error</translation>
    </message>
    <message>
        <source>“%1”不是 Zelqor 整楼验算文件：整楼验算文件是扩展名为 .zbld 的 JSON 文本，&quot;format&quot; 为 &quot;zelqor-building&quot;。</source>
        <translation>&quot;%1&quot; is not a Zelqor building check file: a building check file is JSON text with the extension .zbld and &quot;format&quot; set to &quot;zelqor-building&quot;.</translation>
    </message>
    <message>
        <source>缺少“forces”（内力文件的路径）</source>
        <translation>&quot;forces&quot; (the path of the force file) is missing</translation>
    </message>
    <message>
        <source>缺少“rules”（截面规则的列表，至少一条）</source>
        <translation>&quot;rules&quot; (the list of section rules, at least one) is missing</translation>
    </message>
    <message>
        <source>整楼验算文件“%1”已损坏，无法打开：%2。</source>
        <translation>The building check file &quot;%1&quot; is damaged and cannot be opened: %2.</translation>
    </message>
    <message>
        <source>缺少格式版本号</source>
        <translation>the format version is missing</translation>
    </message>
    <message>
        <source>整楼验算文件“%1”的格式版本为 %2，比本程序能读取的版本 %3 新：请用较新版本的 Zelqor 打开。</source>
        <translation>The building check file &quot;%1&quot; has format version %2, newer than the version %3 this program reads: open it with a newer version of Zelqor.</translation>
    </message>
    <message>
        <source>格式版本号 %1 无效</source>
        <translation>the format version %1 is invalid</translation>
    </message>
    <message>
        <source>整楼验算文件“%1”第 %2 行的第 %3 条规则%4</source>
        <translation>Building check file &quot;%1&quot;, rule %3 at line %2: %4</translation>
    </message>
    <message>
        <source>不是 {&quot;section&quot;: ..., &quot;columns&quot;: ..., &quot;stories&quot;: ...} 形式的对象。</source>
        <translation>it is not an object of the form {&quot;section&quot;: ..., &quot;columns&quot;: ..., &quot;stories&quot;: ...}.</translation>
    </message>
    <message>
        <source>缺少“section”：每条规则都要写明截面文件（.zsec）的路径。</source>
        <translation>&quot;section&quot; is missing: every rule must give the path of its section file (.zsec).</translation>
    </message>
    <message>
        <source>柱号</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>楼层</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>的“%1”%2无效%3</source>
        <translation>&quot;%1&quot; %2 is invalid%3</translation>
    </message>
    <message>
        <source>的“%1”中的%2无效%3</source>
        <translation>the entry %2 of &quot;%1&quot; is invalid%3</translation>
    </message>
    <message>
        <source>唯一编号</source>
        <translation>Unique name</translation>
    </message>
    <message>
        <source>截面文件</source>
        <translation>Section file</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>控制组合</source>
        <translation>Governing case</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>行号</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>比值</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>超限组合数</source>
        <translation>Cases over 1</translation>
    </message>
    <message>
        <source>组合数</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>未指定截面</source>
        <translation>No section</translation>
    </message>
    <message>
        <source>%1中有两个 ~</source>
        <translation>%1 has two ~</translation>
    </message>
    <message>
        <source>范围%1缺少一端</source>
        <translation>the range %1 lacks an end</translation>
    </message>
    <message>
        <source>两个逗号之间是空的</source>
        <translation>there is nothing between two commas</translation>
    </message>
    <message>
        <source>：“columns”应为列表，每项是一个柱号（如 &quot;C1&quot;）或一个范围（如 {&quot;from&quot;: &quot;C1&quot;, &quot;to&quot;: &quot;C8&quot;}）；省略这一项表示全部柱号。</source>
        <translation>: &quot;columns&quot; must be a list whose items are column labels (such as &quot;C1&quot;) or ranges (such as {&quot;from&quot;: &quot;C1&quot;, &quot;to&quot;: &quot;C8&quot;}); leave the item out to take every column.</translation>
    </message>
    <message>
        <source>：“stories”应为列表，每项是一个楼层（如 &quot;C1&quot;）或一个范围（如 {&quot;from&quot;: &quot;C1&quot;, &quot;to&quot;: &quot;C8&quot;}）；省略这一项表示全部楼层。</source>
        <translation>: &quot;stories&quot; must be a list whose items are stories (such as &quot;C1&quot;) or ranges (such as {&quot;from&quot;: &quot;C1&quot;, &quot;to&quot;: &quot;C8&quot;}); leave the item out to take every story.</translation>
    </message>
    <message>
        <source>第 %1 条规则的“柱号”%2无效：%3。应写成用逗号隔开的柱号，范围用 ~ 连接两端，例如 “C1, C3~C8”；留空表示全部柱号。</source>
        <translation>Rule %1: &quot;Columns&quot; %2 is invalid: %3. Write the column labels separated by commas, a range as its two ends joined by ~, such as &quot;C1, C3~C8&quot;; leave it empty to take every column.</translation>
    </message>
    <message>
        <source>第 %1 条规则的“楼层”%2无效：%3。应写成用逗号隔开的楼层，范围用 ~ 连接两端，例如 “L1~L10, RF”；留空表示全部楼层。</source>
        <translation>Rule %1: &quot;Stories&quot; %2 is invalid: %3. Write the stories separated by commas, a range as its two ends joined by ~, such as &quot;L1~L10, RF&quot;; leave it empty to take every story.</translation>
    </message>
    <message>
        <source>%1没有给任何构件指定截面：它覆盖的构件都已由前面的规则指定了截面。</source>
        <translation>%1 gives no member its section: every member it covers takes its section from an earlier rule.</translation>
    </message>
    <message>
        <source>%1没有给任何构件指定截面：内力文件中没有它所写的楼层和柱号上的构件。</source>
        <translation>%1 gives no member its section: the force file has no member on the stories and column labels it names.</translation>
    </message>
    <message>
        <source>项%1写了两次（每一项只能写一次）</source>
        <translation>the item %1 is written twice (each item may be written once)</translation>
    </message>
    <message>
        <source>的柱号范围%1到%2无效：%3。</source>
        <translation>: the column range %1 to %2 is not valid: %3.</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>all</translation>
    </message>
    <message>
        <source>整楼验算文件“%1”第 %2 行的第 %3 条规则</source>
        <translation>rule %3 on line %2 of the building file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>第 %1 条规则（截面文件%2，柱号%3，楼层%4）</source>
        <translation>rule %1 (section file %2, column labels %3, stories %4)</translation>
    </message>
    <message>
        <source>范围两端的编号最多 %1 位数字（%2有 %3 位）；更长的柱号请逐个列出</source>
        <translation>the numbers at the ends of a range have at most %1 digits (%2 has %3); list longer column labels one by one</translation>
    </message>
    <message>
        <source>范围两端应为同一前缀加数字，例如 &quot;C1&quot; 到 &quot;C8&quot;</source>
        <translation>both ends must be one prefix followed by digits, e.g. &quot;C1&quot; to &quot;C8&quot;</translation>
    </message>
    <message>
        <source>整楼验算文件“%1”中的内力文件%2无法使用：%3（在“%4”处）。“forces”应为 ETABS 柱内力表的路径，相对路径从整楼验算文件所在的文件夹算起。</source>
        <translation>The force file %2 of the building file &quot;%1&quot; cannot be used: %3 (at &quot;%4&quot;). &quot;forces&quot; must be the path of an ETABS column force table; a relative path starts at the folder of the building file.</translation>
    </message>
    <message>
        <source>%1的截面文件%2无法使用：%3</source>
        <translation>The section file %2 of %1 cannot be used: %3</translation>
    </message>
    <message>
        <source>%1中的楼层%2不在内力文件“%3”中：楼层应与内力文件中写的完全一致（区分大小写）。</source>
        <translation>The story %2 of %1 is not in the force file &quot;%3&quot;: a story must be written exactly as in the force file (case matters).</translation>
    </message>
    <message>
        <source>%1中的柱号%2不在内力文件“%3”中：柱号应与内力文件中写的完全一致（区分大小写）。</source>
        <translation>The column label %2 of %1 is not in the force file &quot;%3&quot;: a column label must be written exactly as in the force file (case matters).</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>“%1”的值%2无效（可用：%3）</source>
        <translation>the value %2 of &quot;%1&quot; is not valid (allowed: %3)</translation>
    </message>
    <message>
        <source>“height”的值%1无效：应为构件长度（mm），大于 0 的数</source>
        <translation>the value %1 of &quot;height&quot; is not valid: it is the members&apos; length (mm), a number above 0</translation>
    </message>
    <message>
        <source>“design”应为对象，如 {&quot;code&quot;: &quot;gb50010&quot;, &quot;seismic_grade&quot;: &quot;grade2&quot;}</source>
        <translation>&quot;design&quot; must be an object, such as {&quot;code&quot;: &quot;gb50010&quot;, &quot;seismic_grade&quot;: &quot;grade2&quot;}</translation>
    </message>
    <message>
        <source>“design”含有未知的项%1（允许的项：code、seismic_grade、structure、position、seismic_combinations）</source>
        <translation>&quot;design&quot; has an unknown item %1 (allowed items: code, seismic_grade, structure, position, seismic_combinations)</translation>
    </message>
    <message>
        <source>“design”的“code”应为 &quot;%1&quot;（GB 50010 与 GB 50011）</source>
        <translation>the &quot;code&quot; of &quot;design&quot; must be &quot;%1&quot; (GB 50010 with GB 50011)</translation>
    </message>
    <message>
        <source>“seismic_combinations”的值%1无效：应为组合名称的匹配词列表，如 [&quot;E&quot;, &quot;地震&quot;]</source>
        <translation>the value %1 of &quot;seismic_combinations&quot; is not valid: it is a list of words matched in the combinations&apos; names, such as [&quot;E&quot;, &quot;地震&quot;]</translation>
    </message>
    <message>
        <source>含有未知的项%1（允许的项：format、version、forces、rules、design）</source>
        <translation>it has the unknown item %1 (allowed items: format, version, forces, rules, design)</translation>
    </message>
    <message>
        <source>含有未知的项%1：规则只能有 section、columns、stories、position 和 height 这几项。</source>
        <translation>it has the unknown item %1: a rule can only have the items section, columns, stories, position and height.</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>第 %1 条规则的截面文件“%2”无法做设计验算：%3</source>
        <translation>The section file &quot;%2&quot; of rule %1 cannot be checked by the design code: %3</translation>
    </message>
    <message>
        <source>超出承载力</source>
        <translation>beyond capacity</translation>
    </message>
    <message>
        <source>设计结论</source>
        <translation>Design verdict</translation>
    </message>
    <message>
        <source>控制验算</source>
        <translation>Governing check</translation>
    </message>
    <message>
        <source>控制验算组合</source>
        <translation>Governing combination</translation>
    </message>
    <message>
        <source>利用率</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>Section</translation>
    </message>
</context>
<context>
    <name>design</name>
    <message>
        <source>二阶弯矩与一阶弯矩之比</source>
        <translation>Second-order to first-order moment</translation>
    </message>
    <message>
        <source>f&apos;c = %1 MPa 低于 ACI 318 表 22.2.2.4.3 的最低强度 %2%3。</source>
        <translation>f&apos;c = %1 MPa is below the least strength of ACI 318 Table 22.2.2.4.3, %2%3.</translation>
    </message>
    <message>
        <source>Ast = %1 mm² 不小于 Ag = %2 mm²。</source>
        <translation>Ast = %1 mm² is not less than Ag = %2 mm².</translation>
    </message>
    <message>
        <source>满足</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>不满足</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>未验算</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>%1 = %2，应为大于 0 的数。</source>
        <translation>%1 = %2: it must be a number greater than 0.</translation>
    </message>
    <message>
        <source>%1 = %2，应为不小于 0 的数。</source>
        <translation>%1 = %2: it must be a number not less than 0.</translation>
    </message>
    <message>
        <source>GB 50010-2010（2015年版）</source>
        <translation>GB 50010-2010 (2015 edition)</translation>
    </message>
    <message>
        <source>GB 50011-2010（2016年版）</source>
        <translation>GB 50011-2010 (2016 edition)</translation>
    </message>
    <message>
        <source>%1 第%2条</source>
        <translation>%1 clause %2</translation>
    </message>
    <message>
        <source>%1 表%2</source>
        <translation>%1 Table %2</translation>
    </message>
    <message>
        <source>%1 表%2 注%3</source>
        <translation>%1 Table %2, note %3</translation>
    </message>
    <message>
        <source>%1 式(%2)</source>
        <translation>%1 Eq. (%2)</translation>
    </message>
    <message>
        <source>型钢或钢管混凝土柱：配筋率表为钢筋混凝土柱所定，只列出配筋率，不验算。</source>
        <translation>Column with a steel shape or tube: the reinforcement tables are for reinforced-concrete columns; the ratio is reported, not checked.</translation>
    </message>
    <message>
        <source>全部纵筋最小配筋率</source>
        <translation>Minimum total longitudinal reinforcement ratio</translation>
    </message>
    <message>
        <source>纵筋强度标准值 %1 MPa 不在表中（300、335、400、500 MPa）。</source>
        <translation>The bars&apos; standard strength %1 MPa is not in the table (300, 335, 400, 500 MPa).</translation>
    </message>
    <message>
        <source>一侧纵筋最小配筋率</source>
        <translation>Minimum one-side reinforcement ratio</translation>
    </message>
    <message>
        <source>圆形截面没有一侧配筋率。</source>
        <translation>A circular section has no one-side reinforcement ratio.</translation>
    </message>
    <message>
        <source>全部纵筋最大配筋率</source>
        <translation>Maximum total longitudinal reinforcement ratio</translation>
    </message>
    <message>
        <source>一侧纵筋最大配筋率</source>
        <translation>Maximum one-side reinforcement ratio</translation>
    </message>
    <message>
        <source>剪跨比未知：一级柱剪跨比不大于 2 时每侧配筋率不宜大于 1.2%。</source>
        <translation>Shear span ratio unknown: a grade 1 column with a shear span ratio of 2 or less should have at most 1.2 % on each side.</translation>
    </message>
    <message>
        <source>一级</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <source>二级</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <source>三级</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <source>四级</source>
        <translation>Grade 4</translation>
    </message>
    <message>
        <source>非抗震</source>
        <translation>Non-seismic</translation>
    </message>
    <message>
        <source>框架结构</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>框架-抗震墙、板柱-抗震墙、框架-核心筒、筒中筒</source>
        <translation>Frame-wall, slab-column-wall, frame-core tube, tube in tube</translation>
    </message>
    <message>
        <source>部分框支抗震墙</source>
        <translation>Partially frame-supported wall</translation>
    </message>
    <message>
        <source>中柱、边柱</source>
        <translation>Middle or side column</translation>
    </message>
    <message>
        <source>角柱</source>
        <translation>Corner column</translation>
    </message>
    <message>
        <source>框支柱</source>
        <translation>Frame-supporting column</translation>
    </message>
    <message>
        <source>轴压比</source>
        <translation>Axial compression ratio</translation>
    </message>
    <message>
        <source>非抗震设计：不验算轴压比。</source>
        <translation>Non-seismic design: the axial compression ratio is not checked.</translation>
    </message>
    <message>
        <source>GB 50011 未给出型钢或钢管混凝土柱的轴压比限值：只列出轴压比，不验算。</source>
        <translation>GB 50011 gives no axial compression ratio limit for columns with a steel shape or tube: the ratio is reported, not checked.</translation>
    </message>
    <message>
        <source>表中没有%1%2的轴压比限值。</source>
        <translation>The table gives no axial compression ratio limit for %1, %2.</translation>
    </message>
    <message>
        <source>混凝土强度等级 C%1 超出表注所及的 C80。</source>
        <translation>Concrete grade C%1 is beyond C80, the highest the table&apos;s notes cover.</translation>
    </message>
    <message>
        <source>剪跨比 %1 小于 1.5：轴压比限值应专门研究。</source>
        <translation>Shear span ratio %1 is below 1.5: the axial compression ratio limit needs a special study.</translation>
    </message>
    <message>
        <source>剪跨比未知：按剪跨比大于 2 取限值。</source>
        <translation>Shear span ratio unknown: the limit assumes a ratio above 2.</translation>
    </message>
    <message>
        <source>h0 = %1 mm 大于 h = %2 mm。</source>
        <translation>h0 = %1 mm is greater than h = %2 mm.</translation>
    </message>
    <message>
        <source>构件不受压：不考虑二阶效应。</source>
        <translation>The member is not in compression: no second-order effect.</translation>
    </message>
    <message>
        <source>M1/M2 ≤ 0.9、轴压比 ≤ 0.9 且 lc/i ≤ 34 − 12·M1/M2：可不考虑附加弯矩。</source>
        <translation>M1/M2 ≤ 0.9, axial compression ratio ≤ 0.9 and lc/i ≤ 34 − 12·M1/M2: the additional moment may be neglected.</translation>
    </message>
    <message>
        <source>M1/M2 &gt; 0.9：应考虑附加弯矩。</source>
        <translation>M1/M2 &gt; 0.9: the additional moment is considered.</translation>
    </message>
    <message>
        <source>轴压比 &gt; 0.9：应考虑附加弯矩。</source>
        <translation>Axial compression ratio &gt; 0.9: the additional moment is considered.</translation>
    </message>
    <message>
        <source>lc/i &gt; 34 − 12·M1/M2：应考虑附加弯矩。</source>
        <translation>lc/i &gt; 34 − 12·M1/M2: the additional moment is considered.</translation>
    </message>
    <message>
        <source>混凝土强度等级未知：无法确定表注的调整。</source>
        <translation>Concrete grade unknown: the adjustments of the table&apos;s notes cannot be decided.</translation>
    </message>
    <message>
        <source>P-M-M 承载力比</source>
        <translation>P-M-M capacity ratio</translation>
    </message>
    <message>
        <source>轴力超出截面 P-M-M 曲面的范围：承载力不足。</source>
        <translation>The axial force lies beyond the section&apos;s P-M-M surface: the capacity is exceeded.</translation>
    </message>
    <message>
        <source>缺少构件两端测站的弯矩或计算长度：未按 GB 50010 第6.2.3～6.2.5条考虑二阶效应，承载力比取测站的弯矩。</source>
        <translation>No moments at the member&apos;s two end stations or no effective length: second-order effects by GB 50010 articles 6.2.3–6.2.5 are not considered, and the capacity ratio takes the station&apos;s moment.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>纵筋强度等级未知（自定义）：无法确定最小配筋率。</source>
        <translation>The bars&apos; grade is unknown (custom): the least ratio cannot be decided.</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>φ = %1 1/m，M = %2 kN·m</source>
        <translation>φ = %1 1/m, M = %2 kN·m</translation>
    </message>
    <message>
        <source>受拉钢材达到极限应变</source>
        <translation>the steel in tension reaches its ultimate strain</translation>
    </message>
    <message>
        <source>曲率再增大则截面无法维持该轴力</source>
        <translation>beyond this curvature the section cannot hold the axial force</translation>
    </message>
    <message>
        <source>截面没有钢材：无首次屈服点，延性系数无定义。</source>
        <translation>The section has no steel: there is no first yield point and the ductility is not defined.</translation>
    </message>
    <message>
        <source>达到极限状态前受拉钢材没有屈服：无首次屈服点，延性系数无定义。</source>
        <translation>The steel in tension does not yield before the ultimate state: there is no first yield point and the ductility is not defined.</translation>
    </message>
    <message>
        <source>受拉钢材在该轴力下、曲率为 0 时已经屈服：无首次屈服点，延性系数无定义。</source>
        <translation>The steel in tension already yields at this axial force with zero curvature: there is no first yield point and the ductility is not defined.</translation>
    </message>
    <message>
        <source>弯矩-曲率曲线：轴力 %1 kN（受压为正），弯矩方向角 %2°（0 为绕X轴 Mx，90 为绕Y轴 My），%3 步</source>
        <translation>Moment-curvature curve: axial force %1 kN (compression positive), bending angle %2° (0 is Mx about the X axis, 90 is My about the Y axis), %3 steps</translation>
    </message>
    <message>
        <source>截面轴力范围：NMIN %1 kN，NMAX %2 kN；混凝土极限应变 %3</source>
        <translation>Axial force range of the section: NMIN %1 kN, NMAX %2 kN; ultimate concrete strain %3</translation>
    </message>
    <message>
        <source>控制极限：%1</source>
        <translation>Governing limit: %1</translation>
    </message>
    <message>
        <source>首次屈服：%1</source>
        <translation>First yield: %1</translation>
    </message>
    <message>
        <source>峰值弯矩：%1</source>
        <translation>Peak moment: %1</translation>
    </message>
    <message>
        <source>极限状态：%1</source>
        <translation>Ultimate state: %1</translation>
    </message>
    <message>
        <source>曲率延性系数 φu/φy：%1</source>
        <translation>Curvature ductility φu/φy: %1</translation>
    </message>
    <message>
        <source>等面积双折线屈服点：%1</source>
        <translation>Equal-area bilinear yield point: %1</translation>
    </message>
    <message>
        <source>等面积双折线：无解（曲线下面积大于弹性线下面积）</source>
        <translation>Equal-area bilinear: no solution (the area under the curve exceeds the area under the elastic line)</translation>
    </message>
    <message>
        <source>步</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>M垂直(kN·m)</source>
        <translation>M_perp(kN·m)</translation>
    </message>
    <message>
        <source>中和轴深度(mm)</source>
        <translation>NA depth(mm)</translation>
    </message>
    <message>
        <source>PMM曲线关键点数据</source>
        <translation>P-M curve key points</translation>
    </message>
    <message>
        <source>轴力P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>弯矩Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>弯矩My</source>
        <translation>My</translation>
    </message>
    <message>
        <source>Mx-My曲线关键点数据</source>
        <translation>Mx-My curve key points</translation>
    </message>
    <message>
        <source>轴力水平 P = %1</source>
        <translation>Axial force level P = %1</translation>
    </message>
    <message>
        <source>截面有 %1 根纤维，超过 OpenSees 3.8 允许的 %2 根：OpenSees 读到这个截面会报错并退出。请减少网格划分数量。</source>
        <translation>The section has %1 fibers, more than the %2 OpenSees 3.8 allows: OpenSees stops with an error on this section. Use fewer mesh divisions.</translation>
    </message>
    <message>
        <source>“%1”为 %2，与“%3”相同，但两区的材料不同：输出材料定义时，不同的材料应使用不同的OpenSees材料编号。</source>
        <translation>&quot;%1&quot; is %2, the same as &quot;%3&quot;, but the two zones have different materials: when material definitions are written, different materials need different OpenSees material tags.</translation>
    </message>
    <message>
        <source># %1（%2）：%3</source>
        <translation># %1 (%2): %3</translation>
    </message>
    <message>
        <source>受压区最外缘混凝土达到极限应变</source>
        <translation>the outermost compressed concrete reaches its ultimate strain</translation>
    </message>
</context>
<context>
    <name>forces</name>
    <message>
        <source>%1没有表头行：整楼验算需要 ETABS 导出的柱内力表（含 Story、Column、Output Case、P、M2、M3 等列）。</source>
        <translation>There is no header row in %1: the building check needs a column force table exported by ETABS (with columns such as Story, Column, Output Case, P, M2, M3).</translation>
    </message>
    <message>
        <source>%1第 %2 行的表头中没有%3：整楼验算按楼层和柱号归类内力，表头应含有 Story（楼层）、Column（柱号）和 Output Case（或旧版的 Load，荷载组合）列，即 ETABS 导出的柱内力表。</source>
        <translation>The header at line %2 of %1 has no %3: the building check sorts the forces by story and column, so the header must have the columns Story, Column and Output Case (or Load in older versions, the load combination), as in a column force table exported by ETABS.</translation>
    </message>
    <message>
        <source>“Story”列（楼层）</source>
        <translation>&quot;Story&quot; column (story)</translation>
    </message>
    <message>
        <source>“Column”列（柱号）</source>
        <translation>&quot;Column&quot; column (column label)</translation>
    </message>
    <message>
        <source>“Output Case”或“Load”列（荷载组合）</source>
        <translation>&quot;Output Case&quot; or &quot;Load&quot; column (load combination)</translation>
    </message>
    <message>
        <source>%1第 %2 行第 %3 列（%4）是空的：每一行都应写明楼层、柱号和荷载组合。</source>
        <translation>Line %2 of %1, column %3 (%4) is empty: every row must name its story, column and load combination.</translation>
    </message>
    <message>
        <source>楼层</source>
        <translation>story</translation>
    </message>
    <message>
        <source>柱号</source>
        <translation>column label</translation>
    </message>
    <message>
        <source>荷载组合</source>
        <translation>load combination</translation>
    </message>
    <message>
        <source>%1第 %2 行第 %3 列（位置 Station）的内容%4不是数值：位置应为数字，例如 0 或 3.6。</source>
        <translation>Line %2 of %1, column %3 (Station) holds %4, which is not a number: the station must be a number, such as 0 or 3.6.</translation>
    </message>
    <message>
        <source>%1第 %2 行与第 %3 行重复：楼层%4、柱%5、组合%6、位置%7相同。同一楼层、柱号、荷载组合和位置只能有一行，请删去重复的行。</source>
        <translation>Line %2 of %1 repeats line %3: the same story %4, column %5, combination %6 and station %7. Each story, column, load combination and station can have only one row; delete the repeated rows.</translation>
    </message>
    <message>
        <source>%1太大，无法读取。</source>
        <translation>%1 is too large to read.</translation>
    </message>
    <message>
        <source>内力文件太大，无法读取。</source>
        <translation>The force file is too large to read.</translation>
    </message>
    <message>
        <source>UTF-8（带 BOM）</source>
        <translation>UTF-8 (with BOM)</translation>
    </message>
    <message>
        <source>GB18030（GBK）</source>
        <translation>GB18030 (GBK)</translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：列号应为 1 到 40 之间的整数。</source>
        <translation>&quot;%1&quot; is %2, out of range: a column number must be a whole number from 1 to 40.</translation>
    </message>
    <message>
        <source>导入内力组合的总数量 = %1</source>
        <translation>Imported load combinations = %1</translation>
    </message>
    <message>
        <source>含 TABLE 标题行和单位行</source>
        <translation>with TABLE title row and units row</translation>
    </message>
    <message>
        <source>含 TABLE 标题行</source>
        <translation>with TABLE title row</translation>
    </message>
    <message>
        <source>含单位行</source>
        <translation>with units row</translation>
    </message>
    <message>
        <source>首行为表头</source>
        <translation>header in the first row</translation>
    </message>
    <message>
        <source>文件 %1，编码 %2，%3，P 取第 %4 列，MX 取第 %5 列，MY 取第 %6 列</source>
        <translation>File %1, encoding %2, %3, P from column %4, MX from column %5, MY from column %6</translation>
    </message>
    <message>
        <source>轴力P</source>
        <translation>axial force P</translation>
    </message>
    <message>
        <source>弯矩MX</source>
        <translation>moment MX</translation>
    </message>
    <message>
        <source>弯矩MY</source>
        <translation>moment MY</translation>
    </message>
    <message>
        <source>%1第 %2 行是空行：表头以下的每一行都应是一个内力组合，请删去空行后再导入。</source>
        <translation>Line %2 of %1 is empty: every line below the header must be a load combination. Delete the empty lines and import again.</translation>
    </message>
    <message>
        <source>%1第 %2 行只有 %3 列，读不到第 %4 列（%5）：请检查列号设置或文件内容。</source>
        <translation>Line %2 of %1 has only %3 column(s), so column %4 (%5) cannot be read: check the column numbers or the file.</translation>
    </message>
    <message>
        <source>%1第 %2 行第 %3 列（%4）是空的：这一列应为数字，请检查列号设置或文件内容。</source>
        <translation>Line %2 of %1, column %3 (%4) is empty: this column must hold numbers. Check the column numbers or the file.</translation>
    </message>
    <message>
        <source>%1第 %2 行第 %3 列（%4）的内容%5不是数值：这一列应为数字，例如 -1500、12.5 或 1.2e3，请检查列号设置或文件内容。</source>
        <translation>Line %2 of %1, column %3 (%4) holds %5, which is not a number: this column must hold numbers such as -1500, 12.5 or 1.2e3. Check the column numbers or the file.</translation>
    </message>
    <message>
        <source>%1第 %2 行第 %3 列（%4）的数值%5超出允许范围：内力的绝对值应不超过 1e15。</source>
        <translation>Line %2 of %1, column %3 (%4): the value %5 is out of range: the magnitude of a force must not exceed 1e15.</translation>
    </message>
    <message>
        <source>“%1”的列号为 %2，超出允许范围：列号应为 1 到 40 之间的整数。</source>
        <translation>The column number of &quot;%1&quot; is %2, out of range: a column number must be a whole number from 1 to 40.</translation>
    </message>
    <message>
        <source>内力文件</source>
        <translation>the force file</translation>
    </message>
    <message>
        <source>内力文件“%1”</source>
        <translation>the force file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1的表头中没有名为“%2”的列（%3）：按列名选择列时，表头应含有 P、M3 和 M2 三列；也可以改用列号导入。</source>
        <translation>The header of %1 has no column named &quot;%2&quot; (%3): to pick the columns by name, the header must have the three columns P, M3 and M2; or import by column numbers.</translation>
    </message>
    <message>
        <source>%1的行数太多，无法读取。</source>
        <translation>There are too many lines in %1 to read it.</translation>
    </message>
    <message>
        <source>%1没有表头行，无法按列名选择列：请改用列号导入。</source>
        <translation>There is no header row in %1, so the columns cannot be picked by name: import by column numbers.</translation>
    </message>
    <message>
        <source>这台计算机不支持 GB18030 编码的转换，无法读取这个内力文件：请把文件另存为 UTF-8 编码后再导入。</source>
        <translation>This computer cannot convert the GB18030 encoding, so the force file cannot be read: save the file in UTF-8 and import it again.</translation>
    </message>
    <message>
        <source>内力文件的 GB18030 编码转换失败，无法读取：请把文件另存为 UTF-8 编码后再导入。</source>
        <translation>Converting the force file from GB18030 failed, so it cannot be read: save the file in UTF-8 and import it again.</translation>
    </message>
    <message>
        <source>导入内力组合的总数量</source>
        <translation>Imported load combinations</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>内力放大倍数%1为 0：每个内力组合的这一分量都按 0 验算，比值不反映它，构件可能因此被判为满足。</source>
        <translation>The force factor %1 is 0: that force of every combination is checked as 0, the ratios leave it out, and members may pass because of it.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>选项</source>
        <translation>option</translation>
    </message>
</context>
<context>
    <name>surface</name>
    <message>
        <source>还没有PMM曲面：请先按“生成三维PMM曲面图”生成曲面，再做承载力验算。</source>
        <translation>There is no PMM surface yet: generate the surface with &quot;Generate 3D PMM surface&quot; first, then check the capacity.</translation>
    </message>
    <message>
        <source>曲面中没有内力组合：请先在“导入内力”页导入ETABS内力，再重新生成三维PMM曲面。</source>
        <translation>The surface holds no load combinations: import the ETABS forces on the &quot;Import forces&quot; page first, then generate the 3D PMM surface again.</translation>
    </message>
    <message>
        <source>超出轴力范围</source>
        <translation>P out of range</translation>
    </message>
    <message>
        <source>超出承载力</source>
        <translation>Over capacity</translation>
    </message>
    <message>
        <source>承载力验算（PMM曲面：轴力划分点数 = %1，MM曲线划分点数 = %2）</source>
        <translation>Capacity check (PMM surface: axial divisions = %1, Mx-My curve divisions = %2)</translation>
    </message>
    <message>
        <source>内力组合总数 = %1，比值大于 1 的组合数 = %2</source>
        <translation>Load combinations = %1, with ratio above 1 = %2</translation>
    </message>
    <message>
        <source>控制组合 = %1，比值 = %2</source>
        <translation>Governing combination = %1, ratio = %2</translation>
    </message>
    <message>
        <source>曲面网格过密：“%1”为 %2、“%3”为 %4 时曲面有 %5 个节点，超过上限 %6 个。请减少划分点数。</source>
        <translation>The surface mesh is too dense: with &quot;%1&quot; at %2 and &quot;%3&quot; at %4 the surface has %5 nodes, more than the limit of %6. Use fewer divisions.</translation>
    </message>
</context>
<context>
    <name>verdicts</name>
    <message>
        <source>%1未选强度等级：fc 取输入的 %2 MPa，作为设计值。</source>
        <translation>%1: no strength grade chosen; fc is taken as given, %2 MPa, as the design value.</translation>
    </message>
    <message>
        <source>组合 %1</source>
        <translation>Combination %1</translation>
    </message>
    <message>
        <source>“%1”为空：请写出地震组合名称中的词，如 “E, EX, EY, 地震”。</source>
        <translation>&quot;%1&quot; is empty: write the words of the seismic combinations&apos; names, such as &quot;E, EX, EY, 地震&quot;.</translation>
    </message>
</context>
</TS>
