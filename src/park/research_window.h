#pragma once
// The research window: what is being developed, the last development and the funding.

// Opens the research window, or brings the open one to the front, on its funding page.
void ResearchWindowOpenPage1();
